// Bitmap fonts as "FONT" resources hold them: an 815-byte header (name,
// family, point size, per-character glyph widths and bit offsets, height,
// row length, spacing, space width) and then one strip of bitmap rows that
// holds every glyph side by side. The loaded font is read in place.
#pragma once
#include <cstdint>

#include "resources/font_layout.h"

constexpr uint16_t font_line_limit = 255;

// A font resource in memory: the header and the bitmap after it.
struct FontData {
    const uint8_t* bytes;
    uint16_t length;
};

uint16_t font_height(FontData font);
uint16_t font_glyph_width(FontData font, uint8_t character);
// Glyph width (the space's width for a space) and the spacing.
uint32_t char_width(FontData font, uint8_t character);

// Whether the header fits the length and every glyph lies inside the
// bitmap rows, so that drawing reads nothing past the resource.
bool font_is_sound(FontData font);

// The sum of the line's character widths.
uint32_t text_width(const char* line, uint16_t length, FontData font);
// Plots the set bits of each glyph in the colour, top left at (x, y),
// rows from the screen's last line on left out; the pointer is hidden
// meanwhile.
void draw_font_text(const char* line, uint16_t length, FontData font, int16_t x, int16_t y, uint16_t colour);
