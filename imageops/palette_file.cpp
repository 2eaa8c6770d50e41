#include "imageops/palette_file.h"

#include <cstring>
#include <string>

#include "platform/dos_file.h"
#include "platform/dos_memory.h"
#include "resources/resource_file.h"

namespace {

constexpr const char* palette_type = "CMAP";
constexpr uint32_t palette_id = 0;

bool read_first_palette(DosHandle handle, uint8_t* into) {
    ResourceEntry entry{};
    return res_find_nth(handle, palette_type, 0, &entry) && entry.length >= palette_bytes &&
           res_read(into, handle, palette_bytes);
}

} // namespace

bool read_palette_file(const char* path, uint8_t* palette) {
    auto* buffer = static_cast<uint8_t*>(dos_alloc(palette_bytes));
    if (buffer == nullptr) return false;
    bool ok = false;
    const DosHandle handle = res_open(path);
    if (handle != 0) {
        ok = read_first_palette(handle, buffer);
        res_close(handle);
    }
    if (ok) std::memcpy(palette, buffer, palette_bytes);
    dos_free(buffer);
    return ok;
}

bool write_palette_file(const char* path, const uint8_t* palette) {
    if (!res_create(path, palette_file_description)) return false;
    const DosHandle handle = res_open(path);
    if (handle == 0) {
        dos_delete(path);
        return false;
    }
    const bool ok = res_append(handle, palette_type, palette_id, palette_bytes, palette);
    res_close(handle);
    return ok;
}

bool palette_file_path(const char* chosen, const char* extension, char* out, size_t size) {
    std::string name = chosen;
    const size_t dot = name.rfind('.');
    const size_t separator = name.find_last_of("\\:");
    if (dot != std::string::npos && (separator == std::string::npos || dot > separator))
        name.erase(dot);
    name += '.';
    name += extension;
    if (name.size() + 1 > size) return false;
    std::memcpy(out, name.c_str(), name.size() + 1);
    return true;
}
