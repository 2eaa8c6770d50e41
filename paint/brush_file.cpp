#include "paint/brush_file.h"

#include "resources/one_entry_file.h"

namespace {

constexpr OneEntryWanted brush_entry = {"BRSH", brush_set_bytes, OneEntryPick::id_zero,
                                        OneEntryLength::exact};

} // namespace

bool load_brush_file(const char* path, BrushSet& set) {
    BrushSet read{};
    const bool ok = read_one_entry_file(path, brush_entry, &read);
    if (ok) set = read;
    return ok;
}

uint16_t save_brush_file(const char* path, const BrushSet& set) {
    return write_one_entry_file(path, brush_file_description, brush_entry.type, brush_set_bytes, &set)
               ? 0
               : brush_file_write_error;
}
