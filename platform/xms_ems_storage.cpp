#include "platform/xms_ems_storage.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

std::string temporary_directory() {
    const char* directory = std::getenv("TMPDIR");
    return directory != nullptr && *directory != '\0' ? directory : "/tmp";
}

// Older kernels and some file systems lack O_TMPFILE; a named file that is
// unlinked at once serves the same purpose.
int open_anonymous_file(const std::string& directory) {
    const int descriptor = open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor >= 0) return descriptor;
    std::string name = directory + "/kstv-memory-XXXXXX";
    const int named = mkostemp(name.data(), O_CLOEXEC);
    if (named < 0) return -1;
    unlink(name.c_str());
    return named;
}

// Reserves the whole size; a file system without reservation gets a sparse
// file instead.
int sized(int descriptor, uint64_t bytes) {
    if (descriptor < 0) return -1;
    const auto length = static_cast<off_t>(bytes);
    const bool reserved = bytes == 0 || fallocate(descriptor, 0, 0, length) == 0 ||
                          (errno == EOPNOTSUPP && ftruncate(descriptor, length) == 0);
    if (reserved) return descriptor;
    close(descriptor);
    return -1;
}

// Repeats a positioned transfer (pread or pwrite) until count bytes have
// gone, again after an interrupting signal; false when one moves nothing or
// fails.
template <typename Transfer, typename Bytes>
bool transfer_all(Transfer transfer, int descriptor, uint64_t offset, Bytes* bytes, uint64_t count) {
    while (count > 0) {
        const ssize_t done = transfer(descriptor, bytes, count, static_cast<off_t>(offset));
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        bytes += done;
        offset += static_cast<uint64_t>(done);
        count -= static_cast<uint64_t>(done);
    }
    return true;
}

} // namespace

int storage_file_create(uint64_t bytes) {
    if (bytes > static_cast<uint64_t>(INT64_MAX)) return -1;
    return sized(open_anonymous_file(temporary_directory()), bytes);
}

int storage_memory_create(uint64_t bytes) {
    if (bytes > static_cast<uint64_t>(INT64_MAX)) return -1;
    return sized(memfd_create("kstv-memory", MFD_CLOEXEC), bytes);
}

void storage_close(int descriptor) {
    if (descriptor >= 0) close(descriptor);
}

bool storage_read(int descriptor, uint64_t offset, void* destination, uint64_t count) {
    return transfer_all(pread, descriptor, offset, static_cast<char*>(destination), count);
}

bool storage_write(int descriptor, uint64_t offset, const void* source, uint64_t count) {
    return transfer_all(pwrite, descriptor, offset, static_cast<const char*>(source), count);
}

uint64_t storage_file_free_bytes() {
    struct statvfs status {};
    if (statvfs(temporary_directory().c_str(), &status) != 0) return 0;
    return static_cast<uint64_t>(status.f_bavail) * status.f_frsize;
}

uint64_t storage_memory_free_bytes() {
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long page_size = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || page_size <= 0) return 0;
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(page_size);
}
