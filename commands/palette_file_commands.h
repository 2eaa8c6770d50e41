// Loading and saving palettes through the file selector, in the folder of
// support files.
#pragma once
#include <cstddef>
#include <cstdint>

#include "ui/support_file_chooser.h"

// Chooses a file on the directory with the pattern (such as "*.CMP") and
// fills `chosen` (size bytes) with its DOS path; false when cancelled.
using PaletteFileSelector = SupportFileSelector;

struct PaletteFileHooks {
    // The folder of support files with its trailing backslash (size bytes);
    // a chosen file's drive and directory replace it. Null: the current
    // directory, remembered nowhere.
    char* support_dir;
    size_t support_dir_size;
    // Null: select_support_file, the file selector at (48, 48) with the
    // configuration's drives.
    PaletteFileSelector select;
};
extern PaletteFileHooks palette_file_hooks;

// Chooses a file and reads it; the palette changes only on success. False
// when cancelled or the file holds no palette (the caller says so).
bool load_palette(uint8_t* palette);

// Chooses a name, saved with the configuration's palette extension; an
// existing file is replaced only after "Overwrite existing file?" is
// answered "Ok". A failed write shows "Error writing file". False when
// nothing was written.
bool save_palette(const uint8_t* palette);
