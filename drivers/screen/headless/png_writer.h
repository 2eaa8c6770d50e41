// Writes an 8-bit RGB PNG of an indexed picture through a palette, with
// stored (uncompressed) deflate blocks, so no compression library is needed.
#pragma once
#include <cstdint>

// pixels: width * height palette indices; palette: 256 RGB triples.
// false when the file cannot be written.
bool png_write_indexed(const char* path, const uint8_t* pixels, int width, int height,
                       const uint8_t* palette);
