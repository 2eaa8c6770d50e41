#include "ui/font_glyph.h"

namespace {

constexpr uint8_t font[256 * font_glyph_size] = {
#include "data/font_cp437_8x8.inc"
};

} // namespace

const uint8_t* font_glyph(unsigned char character) { return font + character * font_glyph_size; }
