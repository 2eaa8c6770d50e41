#include "paint/text_font.h"

#include "paint/canvas_clip.h"
#include "screen/screen_driver.h"

namespace {

uint16_t word_at(FontData font, uint32_t offset) {
    return static_cast<uint16_t>(font.bytes[offset] | font.bytes[offset + 1] << 8);
}

uint16_t glyph_offset(FontData font, uint8_t character) {
    return word_at(font, font_offsets_at + 2u * character);
}

uint16_t row_bytes(FontData font) { return word_at(font, font_row_bytes_at); }

bool bit_set(const uint8_t* row, uint32_t bit) { return (row[bit / 8] & (0x80 >> (bit % 8))) != 0; }

} // namespace

uint16_t font_height(FontData font) { return word_at(font, font_height_at); }

uint16_t font_glyph_width(FontData font, uint8_t character) { return font.bytes[font_widths_at + character]; }

uint32_t char_width(FontData font, uint8_t character) {
    const uint32_t spacing = word_at(font, font_spacing_at);
    if (character == ' ') return word_at(font, font_space_width_at) + spacing;
    return font_glyph_width(font, character) + spacing;
}

bool font_is_sound(FontData font) {
    if (font.bytes == nullptr || font.length < font_header_size) return false;
    const uint32_t bitmap = uint32_t{font_height(font)} * row_bytes(font);
    if (font_header_size + bitmap > font.length) return false;
    const uint32_t row_bits = 8u * row_bytes(font);
    for (unsigned c = 0; c < 256; ++c) {
        const auto character = static_cast<uint8_t>(c);
        if (uint32_t{glyph_offset(font, character)} + font_glyph_width(font, character) > row_bits)
            return false;
    }
    return true;
}

uint32_t text_width(const char* line, uint16_t length, FontData font) {
    uint32_t width = 0;
    for (uint16_t i = 0; i < length; ++i) width += char_width(font, static_cast<uint8_t>(line[i]));
    return width;
}

void draw_font_text(const char* line, uint16_t length, FontData font, int16_t x, int16_t y, uint16_t colour) {
    const HiddenPointer hidden;
    const int last_line = screen_driver.table->screen_height - 1;
    const uint16_t spacing = word_at(font, font_spacing_at);
    const uint16_t space_width = word_at(font, font_space_width_at);
    const uint8_t* bitmap = font.bytes + font_header_size;
    for (int r = 0; r < font_height(font); ++r) {
        const int row_y = y + r;
        if (row_y >= last_line) break;
        const uint8_t* row = bitmap + r * row_bytes(font);
        int at = x;
        for (uint16_t i = 0; i < length; ++i) {
            const auto character = static_cast<uint8_t>(line[i]);
            if (character == ' ') {
                at += space_width;
            } else {
                const uint16_t offset = glyph_offset(font, character);
                for (int k = 0; k < font_glyph_width(font, character); ++k, ++at)
                    if (bit_set(row, offset + static_cast<uint32_t>(k)))
                        screen_driver.put_pixel(static_cast<int16_t>(at), static_cast<int16_t>(row_y),
                                                colour);
            }
            at += spacing;
        }
    }
}
