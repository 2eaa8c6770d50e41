#include "tests/support/resource_files.h"

#include <cstring>

#include "resources/resource_file.h"

bool make_resource_file(const char* path, const char* description,
                        const std::vector<MadeEntry>& entries) {
    if (!res_create(path, description)) return false;
    const DosHandle handle = res_open(path);
    if (handle == 0) return false;
    bool ok = true;
    for (const MadeEntry& e : entries)
        ok = ok && res_append(handle, e.type, e.id, e.length, e.data);
    res_close(handle);
    return ok;
}

std::string resource_description(DosHandle handle) {
    ResourceHeader header{};
    uint32_t at = 0;
    if (!dos_seek(handle, 0, dos_seek_start, &at) || !res_read(&header, handle, sizeof header))
        return "";
    return std::string(header.description, strnlen(header.description, sizeof header.description));
}
