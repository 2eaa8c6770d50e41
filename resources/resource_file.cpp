#include "resources/resource_file.h"

#include <algorithm>
#include <cstring>

#include "platform/dos_memory.h"

namespace {

constexpr char resource_signature[8] = {'Q', 'U', 'I', 'L', 'R', 'S', 'R', 'C'};

// The file calls underneath: 0 (or -1 for positions) when DOS fails.
uint16_t file_read(DosHandle handle, void* buffer, uint16_t count) {
    uint16_t done = 0;
    return dos_read(handle, buffer, count, &done) ? done : 0;
}

uint16_t file_write(DosHandle handle, const void* buffer, uint16_t count) {
    uint16_t done = 0;
    return dos_write(handle, buffer, count, &done) ? done : 0;
}

int64_t file_seek(DosHandle handle, int64_t distance, DosSeekOrigin origin) {
    if (distance < INT32_MIN || distance > INT32_MAX) return -1;
    uint32_t position = 0;
    return dos_seek(handle, static_cast<int32_t>(distance), origin, &position) ? position : -1;
}

int64_t file_tell(DosHandle handle) { return file_seek(handle, 0, dos_seek_current); }

bool read_header(DosHandle handle, ResourceHeader* header) {
    return file_seek(handle, 0, dos_seek_start) == 0 &&
           file_read(handle, header, resource_header_size) == resource_header_size;
}

bool write_header(DosHandle handle, const ResourceHeader& header) {
    return file_seek(handle, 0, dos_seek_start) == 0 &&
           file_write(handle, &header, resource_header_size) == resource_header_size;
}

bool same_type(const ResourceEntry& entry, const char* type) { return std::memcmp(entry.type, type, 4) == 0; }

// Walks the counted entries from the first; stops with the file at the data
// of the first entry for which wanted() holds. Without a match, and when
// wanted is null, *end receives the position after the last counted entry.
template <typename Wanted>
bool walk_entries(DosHandle handle, ResourceEntry* entry, Wanted wanted, int64_t* end = nullptr) {
    ResourceHeader header{};
    if (!read_header(handle, &header)) return false;
    for (uint16_t k = 0; k < header.count; ++k) {
        if (file_read(handle, entry, resource_entry_size) != resource_entry_size) return false;
        if (wanted(*entry)) return true;
        if (file_seek(handle, entry->length, dos_seek_current) < 0) return false;
    }
    if (end != nullptr) *end = file_tell(handle);
    return false;
}

} // namespace

bool res_create(const char* path, const char* description) {
    if (std::strlen(description) >= resource_description_size) return false;
    ResourceHeader header{};
    std::memcpy(header.signature, resource_signature, sizeof resource_signature);
    std::strcpy(header.description, description);
    const DosHandle handle = dos_create(path, 0);
    if (handle == 0) return false;
    const bool written = file_write(handle, &header, resource_header_size) == resource_header_size;
    dos_close(handle);
    return written;
}

// A file the user may not write (a shared installation) opens for reading:
// the paint program and the converter only read, and a write through the
// handle fails as any failed write does.
DosHandle res_open(const char* path) {
    DosHandle handle = dos_open(path, dos_read_write);
    if (handle == 0) handle = dos_open(path, dos_read_only);
    if (handle == 0) return 0;
    ResourceHeader header{};
    if (file_read(handle, &header, resource_header_size) != resource_header_size ||
        std::memcmp(header.signature, resource_signature, sizeof resource_signature) != 0) {
        dos_close(handle);
        return 0;
    }
    return handle;
}

void res_close(DosHandle handle) { dos_close(handle); }

bool res_read(void* buffer, DosHandle handle, uint16_t count) {
    return count == 0 || file_read(handle, buffer, count) == count;
}

bool res_find(DosHandle handle, const char* type, uint32_t id, ResourceEntry* entry) {
    return walk_entries(handle, entry, [&](const ResourceEntry& candidate) {
        return same_type(candidate, type) && candidate.id == id;
    });
}

bool res_find_nth(DosHandle handle, const char* type, uint16_t n, ResourceEntry* entry) {
    uint16_t seen = 0;
    return walk_entries(handle, entry, [&](const ResourceEntry& candidate) {
        return same_type(candidate, type) && seen++ == n;
    });
}

uint16_t res_count(DosHandle handle, const char* type) {
    uint16_t count = 0;
    ResourceEntry entry{};
    walk_entries(handle, &entry, [&](const ResourceEntry& candidate) {
        if (same_type(candidate, type)) ++count;
        return false;
    });
    return count;
}

uint32_t res_first_free_id(DosHandle handle, const char* type) {
    const int64_t position = file_tell(handle);
    ResourceEntry entry{};
    uint32_t id = 0;
    // At most count ids can be taken, so this ends by count + 1 tries.
    while (id != resource_any_id && res_find(handle, type, id, &entry)) ++id;
    if (position >= 0) file_seek(handle, position, dos_seek_start);
    return id;
}

bool res_enumerate(DosHandle handle, ResourceVisitor visit, void* context) {
    ResourceHeader header{};
    if (!read_header(handle, &header)) return false;
    int64_t position = resource_header_size;
    for (uint16_t k = 0; k < header.count; ++k) {
        ResourceEntry entry{};
        if (file_seek(handle, position, dos_seek_start) != position ||
            file_read(handle, &entry, resource_entry_size) != resource_entry_size)
            return false;
        const int64_t data = position + static_cast<int64_t>(resource_entry_size);
        if (!visit(entry, handle, k, context)) return false;
        position = data + entry.length;
    }
    return true;
}

bool res_append(DosHandle handle, const char* type, uint32_t id, uint16_t length, const void* data) {
    if (id == resource_any_id) return false;
    ResourceHeader header{};
    // A full count would wrap to 0 and lose every entry.
    if (!read_header(handle, &header) || header.count == UINT16_MAX) return false;
    ResourceEntry entry{};
    int64_t end = -1;
    walk_entries(
        handle, &entry, [](const ResourceEntry&) { return false; }, &end);
    if (end < 0 || file_seek(handle, end, dos_seek_start) != end) return false;

    ResourceEntry added{};
    std::memcpy(added.type, type, 4);
    added.id = id;
    added.length = length;
    if (file_write(handle, &added, resource_entry_size) != resource_entry_size) return false;
    if (length != 0 && file_write(handle, data, length) != length) return false;
    ++header.count;
    return write_header(handle, header);
}

bool res_delete(DosHandle handle, const ResourceEntry& entry) {
    ResourceEntry found{};
    if (!res_find(handle, entry.type, entry.id, &found)) return false;
    const int64_t data = file_tell(handle);
    if (data < 0) return false;
    // DOS moves at most 65,535 bytes a call; any block size moves the tail
    // correctly because each block is read in full before it is written.
    const uint32_t distance = uint32_t{found.length} + resource_entry_size;
    const auto block = static_cast<uint16_t>(std::min<uint32_t>(distance, UINT16_MAX));
    auto* buffer = static_cast<unsigned char*>(dos_alloc(block));
    if (buffer == nullptr) return false;

    int64_t read_position = data + found.length;
    int64_t write_position = data - static_cast<int64_t>(resource_entry_size);
    bool moved = false;
    while (file_seek(handle, read_position, dos_seek_start) == read_position) {
        const uint16_t got = file_read(handle, buffer, block);
        if (got > 0 && (file_seek(handle, write_position, dos_seek_start) != write_position ||
                        file_write(handle, buffer, got) != got))
            break;
        read_position += block;
        write_position += block;
        if (got < block) {
            moved = true;
            break;
        }
    }
    dos_free(buffer);

    // A move that failed half way is reported, not hidden behind a new count.
    ResourceHeader header{};
    if (!moved || !read_header(handle, &header) || header.count == 0) return false;
    --header.count;
    return write_header(handle, header);
}

void* res_load(const char* type, uint32_t id, DosHandle handle, uint16_t* length) {
    ResourceEntry entry{};
    const bool found =
        id == resource_any_id ? res_find_nth(handle, type, 0, &entry) : res_find(handle, type, id, &entry);
    if (!found) return nullptr;
    // One byte at least, so that an empty entry still loads.
    void* buffer = dos_alloc(std::max<size_t>(entry.length, 1));
    if (buffer == nullptr) return nullptr;
    if (!res_read(buffer, handle, entry.length)) {
        dos_free(buffer);
        return nullptr;
    }
    if (length != nullptr) *length = entry.length;
    return buffer;
}
