// Palette files: a resource file described as "16/256 colour palette"
// holding one "CMAP" entry, id 0, of the 768 bytes of a palette (all 256
// red, green, blue triples whatever the picture's depth).
#pragma once
#include <cstdint>

constexpr const char* palette_file_description = "16/256 colour palette";
constexpr uint16_t palette_bytes = 768;

// Reads the first "CMAP" entry of any resource file, whatever its id, when
// it holds at least 768 bytes; only those are read. The palette changes
// only on success.
bool read_palette_file(const char* path, uint8_t* palette);

// Makes the file (replacing one of that name) and writes the palette; a
// file made but not opened again is deleted. False when anything failed.
bool write_palette_file(const char* path, const uint8_t* palette);
