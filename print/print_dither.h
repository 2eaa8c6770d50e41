// Grey levels and ordered dithering of printed pictures. A pixel's level
// is the tone table's entry for the luminance of its palette colour, 0
// black to 255 white; a dithered pixel (x, y) is light when the 8 x 8
// ordered-dither threshold at (x, y) is below level / 4.
#pragma once
#include <cstdint>

#include "files/row_packing.h"

// The printed level of each of the 256 palette indices.
struct PrintLevels {
    uint8_t of[256];
};

// levels.of[i] = tone_table[luminance(palette entry i)].
void make_print_levels(const uint8_t* palette, const uint8_t* tone_table, PrintLevels& levels);

bool dithered_light(int x, int y, uint8_t level);

// A dithered row in packed_row_bytes(width) bytes, leftmost pixel in bit 7:
// the bit of pixel x < dots is set when the pixel is light and clear when
// it is dark; the bits of pixels from dots on and past the last pixel are
// set (white, no ink).
void dither_row(const uint8_t* row, uint16_t width, uint16_t y, const PrintLevels& levels, uint16_t dots,
                uint8_t* packed);

// Sets the bits past the last pixel of a packed row, so that they print white.
void whiten_padding(uint8_t* packed, uint16_t width);
