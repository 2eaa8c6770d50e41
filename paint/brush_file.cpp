#include "paint/brush_file.h"

#include <cstring>
#include <string>

#include "resources/resource_file.h"

namespace {

constexpr const char* brush_type = "BRSH";
constexpr uint32_t brush_id = 0;

bool read_set(DosHandle handle, BrushSet& into) {
    ResourceEntry entry{};
    return res_find(handle, brush_type, brush_id, &entry) && entry.length == brush_set_bytes &&
           res_read(&into, handle, brush_set_bytes);
}

} // namespace

bool load_brush_file(const char* path, BrushSet& set) {
    const DosHandle handle = res_open(path);
    if (handle == 0) return false;
    BrushSet read{};
    const bool ok = read_set(handle, read);
    res_close(handle);
    if (ok) set = read;
    return ok;
}

uint16_t save_brush_file(const char* path, const BrushSet& set) {
    if (!res_create(path, brush_file_description)) return brush_file_write_error;
    const DosHandle handle = res_open(path);
    if (handle == 0) {
        dos_delete(path);
        return brush_file_write_error;
    }
    const bool ok = res_append(handle, brush_type, brush_id, brush_set_bytes, &set);
    res_close(handle);
    return ok ? 0 : brush_file_write_error;
}

bool brush_file_path(const char* chosen, const char* extension, char* out, size_t size) {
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
