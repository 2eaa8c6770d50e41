// The rows of the 8 x 8 code page 437 font that the screen drivers draw
// text with, for marks that text drawing cannot make (AND and OR images).
#pragma once
#include <cstdint>

constexpr int font_glyph_size = 8;

// The 8 rows of the character, the leftmost pixel in bit 7.
const uint8_t* font_glyph(unsigned char character);
