#include "platform/part_loader.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/elf_image.h"
#include "platform/part_digest.h"

struct LoadedPart {
    void* library;
    const KstvPartExports* exports;
    int memory_file; // the in-memory file it was opened from, or -1
};

namespace {

bool write_all(int fd, const void* bytes, uint32_t size) {
    const auto* cursor = static_cast<const unsigned char*>(bytes);
    while (size > 0) {
        const ssize_t written = write(fd, cursor, size);
        if (written <= 0) return false;
        cursor += written;
        size -= static_cast<uint32_t>(written);
    }
    return true;
}

// The dynamic loader hands back a library it already has under the same
// name instead of opening the file, so a name must not be in use: a part
// whose library the loader keeps after dlclose (or any loaded part) would
// otherwise be bound in place of the new one.
bool name_in_use(const std::string& path) {
    void* loaded = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (loaded == nullptr) return false;
    dlclose(loaded);
    return true;
}

void* open_unused_name(const std::string& path) {
    return name_in_use(path) ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

// Opens the object through an anonymous in-memory file, named for the
// loader by its descriptor. The descriptor stays open while the part is
// loaded, so loaded parts never share a name; a name left by an earlier
// part sends the object to the temporary file instead.
void* open_from_memory(const void* object, uint32_t size, int* memory_file) {
    const int fd = memfd_create("kstv-part", MFD_CLOEXEC);
    if (fd < 0) return nullptr;
    void* library = nullptr;
    if (write_all(fd, object, size)) library = open_unused_name("/proc/self/fd/" + std::to_string(fd));
    if (library == nullptr)
        close(fd);
    else
        *memory_file = fd;
    return library;
}

void close_library(void* library, int memory_file) {
    dlclose(library);
    if (memory_file >= 0) close(memory_file);
}

// Fallback for hosts without in-memory files: a private temporary file,
// removed as soon as it is mapped.
void* open_from_temporary_file(const void* object, uint32_t size) {
    const char* directory = std::getenv("TMPDIR");
    std::string path = std::string(directory != nullptr ? directory : "/tmp") + "/kstv-part-XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0) return nullptr;
    void* library = nullptr;
    if (write_all(fd, object, size)) library = open_unused_name(path);
    close(fd);
    unlink(path.c_str());
    return library;
}

bool exports_fit(const KstvPartExports* exports, KstvPartKind kind, uint16_t entry_count) {
    if (exports == nullptr || exports->abi_version != KSTV_PART_ABI_VERSION) return false;
    if (exports->kind != kind || exports->entry_count < entry_count) return false;
    if (exports->entries == nullptr) return false;
    for (uint16_t k = 0; k < exports->entry_count; ++k)
        if (exports->entries[k] == nullptr) return false;
    return true;
}

} // namespace

LoadedPart* part_load(const void* object, uint32_t object_size, KstvPartKind kind, uint16_t entry_count,
                      void* header, uint32_t header_size) {
    if (!part_digest_matches(kind, header, header_size, object, object_size) ||
        !elf_image_complete(object, object_size))
        return nullptr;
    int memory_file = -1;
    void* library = open_from_memory(object, object_size, &memory_file);
    if (library == nullptr) library = open_from_temporary_file(object, object_size);
    if (library == nullptr) return nullptr;
    auto bind = reinterpret_cast<KstvPartBind>(dlsym(library, KSTV_PART_BIND_SYMBOL));
    const KstvPartExports* exports = bind != nullptr ? bind(host_services(), header, header_size) : nullptr;
    if (!exports_fit(exports, kind, entry_count)) {
        close_library(library, memory_file);
        return nullptr;
    }
    auto* part = new (std::nothrow) LoadedPart{library, exports, memory_file};
    if (part == nullptr) close_library(library, memory_file);
    return part;
}

KstvEntry part_entry(const LoadedPart* part, uint16_t k) {
    if (part == nullptr || k >= part->exports->entry_count) return nullptr;
    return part->exports->entries[k];
}

void part_unload(LoadedPart* part) {
    if (part == nullptr) return;
    close_library(part->library, part->memory_file);
    delete part;
}
