/*
 * Connects palette reading and writing to the shared file chooser, taking folder and selector from
 * palette_file_hooks at the time of each call.
 */
#include "commands/palette_file_commands.h"

#include "imageops/palette_file.h"
#include "resources/config_block.h"
#include "ui/support_file_save.h"

// Zeroed at start, which means no folder buffer and the standard selector.
PaletteFileHooks palette_file_hooks = {};

namespace {

SupportFolder folder() { return {palette_file_hooks.support_dir, palette_file_hooks.support_dir_size}; }

SupportFileSelector selector() {
    return palette_file_hooks.select != nullptr ? palette_file_hooks.select : select_support_file;
}

// Adapts write_palette_file to the untyped data pointer that save_support_file passes on.
bool write(const char* path, const void* palette) {
    return write_palette_file(path, static_cast<const uint8_t*>(palette));
}

} // namespace

bool load_palette(uint8_t* palette) {
    char chosen[support_path_size];
    // The && stops after a cancelled choice, so chosen is read just when a path was picked.
    return choose_support_file(folder(), support_extension(config_block.palette_ext), selector(), chosen,
                               sizeof chosen) &&
           read_palette_file(chosen, palette);
}

bool save_palette(const uint8_t* palette) {
    return save_support_file(folder(), support_extension(config_block.palette_ext), selector(), write,
                             palette) == SupportSave::written;
}
