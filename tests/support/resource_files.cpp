#include "tests/support/resource_files.h"

#include <algorithm>
#include <cstring>

#include "platform/part_digest.h"
#include "resources/resource_file.h"

bool make_resource_file(const char* path, const char* description, const std::vector<MadeEntry>& entries) {
    if (!res_create(path, description)) return false;
    const DosHandle handle = res_open(path);
    if (handle == 0) return false;
    bool ok = true;
    for (const MadeEntry& e : entries) ok = ok && res_append(handle, e.type, e.id, e.length, e.data);
    res_close(handle);
    return ok;
}

std::string resource_description(DosHandle handle) {
    ResourceHeader header{};
    uint32_t at = 0;
    if (!dos_seek(handle, 0, dos_seek_start, &at) || !res_read(&header, handle, sizeof header)) return "";
    return std::string(header.description, strnlen(header.description, sizeof header.description));
}

std::vector<uint8_t> sealed_part_entry(const char* signature, KstvPartKind kind, std::vector<uint8_t> header,
                                       const std::vector<uint8_t>& object) {
    part_digest_store(kind, header.data(), static_cast<uint32_t>(header.size()), object.data(),
                      static_cast<uint32_t>(object.size()));
    std::vector<uint8_t> data(8 + header.size() + object.size());
    std::memcpy(data.data(), signature, 8);
    std::copy(header.begin(), header.end(), data.begin() + 8);
    std::copy(object.begin(), object.end(), data.begin() + 8 + static_cast<long>(header.size()));
    return data;
}
