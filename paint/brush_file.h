// Brush files: a resource file described as "Kestrane brush set" that
// holds one "BRSH" entry, id 0, of the 288 bytes of a brush set.
#pragma once
#include <cstddef>
#include <cstdint>

#include "paint/brush_set.h"
#include "ui/support_file_save.h"

constexpr const char* brush_file_description = "Kestrane brush set";
constexpr uint16_t brush_file_write_error = 4; // "Error writing file"
constexpr size_t brush_path_size = support_path_size;

// Reads the set from the file; the set changes only when the file opens,
// holds "BRSH" id 0 of exactly 288 bytes and they are read.
bool load_brush_file(const char* path, BrushSet& set);

// Makes the file (replacing one of that name); returns 0, or 4 when it
// cannot be made or written (a file made but not opened is deleted).
uint16_t save_brush_file(const char* path, const BrushSet& set);
