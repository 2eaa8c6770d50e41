#include "imageops/palette_file.h"

#include <cstring>

#include "platform/dos_memory.h"
#include "resources/one_entry_file.h"

namespace {

// Palettes are also read out of other kinds of resource file, so any id
// and a longer entry will do.
constexpr OneEntryWanted palette_entry = {"CMAP", palette_bytes, OneEntryPick::first_of_type,
                                          OneEntryLength::at_least};

} // namespace

bool read_palette_file(const char* path, uint8_t* palette) {
    auto* buffer = static_cast<uint8_t*>(dos_alloc(palette_bytes));
    if (buffer == nullptr) return false;
    const bool ok = read_one_entry_file(path, palette_entry, buffer);
    if (ok) std::memcpy(palette, buffer, palette_bytes);
    dos_free(buffer);
    return ok;
}

bool write_palette_file(const char* path, const uint8_t* palette) {
    return write_one_entry_file(path, palette_file_description, palette_entry.type, palette_bytes, palette);
}
