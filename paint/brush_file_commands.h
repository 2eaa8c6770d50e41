// Loading and saving a brush set through the file selector, which the
// file layer installs here; without one every choice counts as cancelled.
#pragma once
#include <cstddef>
#include <cstdint>

#include "paint/brush_set.h"

// Shows the file selector at (48, 48) on the directory with the pattern
// (such as "*.BRS"), the configuration's drives and no filter; fills
// `chosen` (size bytes) with the DOS path of the chosen file. False when
// cancelled.
using BrushFileSelector = bool (*)(const char* directory, const char* pattern, char* chosen,
                                   size_t size);
void set_brush_file_selector(BrushFileSelector selector);

// The directory last used for brush files; start-up sets the current one.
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
