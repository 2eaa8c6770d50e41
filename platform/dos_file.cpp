#include "platform/dos_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/dos_device.h"
#include "platform/dos_path.h"
#include "platform/dos_resolve.h"
#include "platform/dos_search.h"
#include "platform/dos_timestamp.h"

namespace {

// As many handles as a raised FILES= setting gives.
constexpr size_t handle_count = 255;

enum class HandleKind : uint8_t { free, file, device };

struct OpenHandle {
    HandleKind kind;
    int fd;
    DosAccess access;
};

std::array<OpenHandle, handle_count> handles{};

OpenHandle* handle_entry(DosHandle handle) {
    if (handle == 0 || handle > handle_count || handles[handle - 1].kind == HandleKind::free) return nullptr;
    return &handles[handle - 1];
}

DosHandle take_handle(HandleKind kind, int fd, DosAccess access) {
    for (size_t i = 0; i < handle_count; ++i) {
        if (handles[i].kind != HandleKind::free) continue;
        handles[i] = OpenHandle{kind, fd, access};
        return static_cast<DosHandle>(i + 1);
    }
    if (fd >= 0) close(fd);
    return 0;
}

int open_flags(DosAccess access) {
    switch (access) {
    case dos_read_only:
        return O_RDONLY;
    case dos_write_only:
        return O_WRONLY;
    case dos_read_write:
        return O_RDWR;
    }
    return -1;
}

// Opens a regular host file; directories and other kinds are refused as DOS would.
int open_regular(const std::string& host_path, int flags) {
    const int fd = open(host_path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) return -1;
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

bool regular_file_status(const char* path, struct stat* status) {
    DosResolvedPath resolved;
    return path != nullptr && !dos_names_device(path) && dos_resolve(path, DosPathUse::existing, &resolved) &&
           !resolved.directory && stat(resolved.host_path.c_str(), status) == 0;
}

bool readable(const OpenHandle& entry) { return entry.access != dos_write_only; }
bool writable(const OpenHandle& entry) { return entry.access != dos_read_only; }

} // namespace

bool host_file_read_only(const std::string& host_path) {
    struct stat status {};
    return stat(host_path.c_str(), &status) == 0 &&
           ((status.st_mode & 0222) == 0 || access(host_path.c_str(), W_OK) != 0);
}

DosHandle dos_create(const char* path, uint16_t attributes) {
    if (path == nullptr) return 0;
    if (dos_names_device(path)) return take_handle(HandleKind::device, -1, dos_read_write);
    DosResolvedPath resolved;
    if (!dos_resolve(path, DosPathUse::create, &resolved) || resolved.directory ||
        (resolved.exists && host_file_read_only(resolved.host_path)))
        return 0;
    const int fd = open_regular(resolved.host_path, O_RDWR | O_CREAT | O_TRUNC);
    if (fd < 0) return 0;
    // The handle stays writable; only later opens see the read-only attribute.
    if ((attributes & dos_attr_read_only) != 0 && fchmod(fd, 0444) != 0) {
        close(fd);
        return 0;
    }
    return take_handle(HandleKind::file, fd, dos_read_write);
}

DosHandle dos_open(const char* path, DosAccess access) {
    if (path == nullptr || open_flags(access) < 0) return 0;
    if (dos_names_device(path)) return take_handle(HandleKind::device, -1, access);
    DosResolvedPath resolved;
    if (!dos_resolve(path, DosPathUse::existing, &resolved) || resolved.directory ||
        (access != dos_read_only && host_file_read_only(resolved.host_path)))
        return 0;
    const int fd = open_regular(resolved.host_path, open_flags(access));
    return fd < 0 ? 0 : take_handle(HandleKind::file, fd, access);
}

bool dos_close(DosHandle handle) {
    OpenHandle* entry = handle_entry(handle);
    if (entry == nullptr) return false;
    const bool closed = entry->kind != HandleKind::file || close(entry->fd) == 0;
    *entry = OpenHandle{};
    return closed;
}

bool dos_read(DosHandle handle, void* buffer, uint16_t count, uint16_t* done) {
    OpenHandle* entry = handle_entry(handle);
    if (entry == nullptr || !readable(*entry) || (buffer == nullptr && count != 0)) return false;
    size_t total = 0;
    while (entry->kind == HandleKind::file && total < count) {
        const ssize_t got = read(entry->fd, static_cast<char*>(buffer) + total, count - total);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        total += static_cast<size_t>(got);
    }
    *done = static_cast<uint16_t>(total);
    return true;
}

bool dos_write(DosHandle handle, const void* buffer, uint16_t count, uint16_t* done) {
    OpenHandle* entry = handle_entry(handle);
    if (entry == nullptr || !writable(*entry) || (buffer == nullptr && count != 0)) return false;
    if (entry->kind == HandleKind::device) {
        *done = count;
        return true;
    }
    if (count == 0) {
        const off_t position = lseek(entry->fd, 0, SEEK_CUR);
        if (position < 0 || ftruncate(entry->fd, position) != 0) return false;
        *done = 0;
        return true;
    }
    size_t total = 0;
    while (total < count) {
        const ssize_t put = write(entry->fd, static_cast<const char*>(buffer) + total, count - total);
        if (put < 0 && errno == EINTR) continue;
        // A full disk ends the write short, which DOS reports as success.
        if (put <= 0) break;
        total += static_cast<size_t>(put);
    }
    if (total == 0) return false;
    *done = static_cast<uint16_t>(total);
    return true;
}

bool dos_seek(DosHandle handle, int32_t distance, DosSeekOrigin origin, uint32_t* position) {
    OpenHandle* entry = handle_entry(handle);
    if (entry == nullptr) return false;
    if (entry->kind == HandleKind::device) {
        *position = 0;
        return true;
    }
    off_t base = 0;
    if (origin == dos_seek_current) {
        base = lseek(entry->fd, 0, SEEK_CUR);
    } else if (origin == dos_seek_end) {
        struct stat status {};
        base = fstat(entry->fd, &status) == 0 ? status.st_size : -1;
    } else if (origin != dos_seek_start) {
        return false;
    }
    if (base < 0) return false;
    // Positions before the start or beyond 32 bits are refused rather than wrapped.
    const int64_t target = static_cast<int64_t>(base) + distance;
    if (target < 0 || target > int64_t{UINT32_MAX} ||
        lseek(entry->fd, static_cast<off_t>(target), SEEK_SET) < 0)
        return false;
    *position = static_cast<uint32_t>(target);
    return true;
}

bool dos_device_info(DosHandle handle, uint16_t* info) {
    const OpenHandle* entry = handle_entry(handle);
    if (entry == nullptr) return false;
    *info = entry->kind == HandleKind::device ? dos_device_is_char : 0;
    return true;
}

bool dos_file_time(DosHandle handle, uint16_t* date, uint16_t* time) {
    const OpenHandle* entry = handle_entry(handle);
    struct stat status {};
    if (entry == nullptr || entry->kind != HandleKind::file || fstat(entry->fd, &status) != 0) return false;
    dos_pack_time(status.st_mtime, date, time);
    return true;
}

bool dos_delete(const char* path) {
    DosResolvedPath resolved;
    if (path == nullptr || dos_names_device(path) || !dos_resolve(path, DosPathUse::existing, &resolved) ||
        resolved.directory)
        return false;
    return unlink(resolved.host_path.c_str()) == 0;
}

bool dos_replace(const char* from, const char* to) {
    DosResolvedPath source, target;
    if (from == nullptr || to == nullptr || dos_names_device(from) || dos_names_device(to) ||
        !dos_resolve(from, DosPathUse::existing, &source) || source.directory ||
        !dos_resolve(to, DosPathUse::create, &target) || target.directory ||
        (target.exists && host_file_read_only(target.host_path)))
        return false;
    return std::rename(source.host_path.c_str(), target.host_path.c_str()) == 0;
}

bool dos_may_replace(const char* path) {
    DosResolvedPath resolved;
    if (path == nullptr || dos_names_device(path) || !dos_resolve(path, DosPathUse::create, &resolved))
        return false;
    return !resolved.directory && !(resolved.exists && host_file_read_only(resolved.host_path));
}

bool dos_file_exists(const char* path) {
    struct stat status {};
    return regular_file_status(path, &status);
}

bool dos_file_size(const char* path, uint32_t* size) {
    struct stat status {};
    if (!regular_file_status(path, &status)) return false;
    *size = status.st_size > off_t{UINT32_MAX} ? UINT32_MAX : static_cast<uint32_t>(status.st_size);
    return true;
}
