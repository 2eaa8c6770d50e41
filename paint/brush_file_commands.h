// Loading and saving a brush set through the file selector.
#pragma once
#include <cstddef>
#include <cstdint>

#include "paint/brush_set.h"
#include "ui/support_file_chooser.h"

// Chooses a file on the directory with the pattern (such as "*.BRS") and
// fills `chosen` (size bytes) with its DOS path; false when cancelled. The
// program's is select_support_file, the file selector at (48, 48) with the
// configuration's drives and no filter; null puts it back.
using BrushFileSelector = SupportFileSelector;
void set_brush_file_selector(BrushFileSelector selector);

// The directory last used for brush files (with its trailing backslash);
// until one is set it is the current directory.
void set_brush_directory(const char* directory);
const char* brush_directory();

// Chooses a file and loads it into the set; false (the set unchanged) when
// cancelled or the file holds no brush set.
bool load_brush_set(BrushSet& set);

// Chooses a name, saved with the configuration's brush extension; an
// existing file is replaced only after "Overwrite existing file?" is
// answered "Ok". Returns 0 (also when cancelled), or 4 after showing
// "Error writing file".
uint16_t save_brush_set(const BrushSet& set);
