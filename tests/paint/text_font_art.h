// Tiny hand-drawn fonts for tests: glyphs as text art turned into the
// bytes of a "FONT" resource, and resource files of such fonts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "paint/text_font.h"
#include "tests/support/resource_files.h"

// A glyph as text art: one string per bitmap row, '#' for a set pixel;
// every row is as long as the glyph is wide.
struct ArtGlyph {
    char character;
    std::vector<std::string> rows;
};

struct ArtFont {
    std::string name;
    uint8_t family;
    uint8_t point_size;
    uint16_t height;
    uint16_t spacing;
    uint16_t space_width;
    std::vector<ArtGlyph> glyphs;
};

namespace text_fixture {

constexpr uint16_t leading_columns = 5;

inline void put_word(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

} // namespace text_fixture

// The resource bytes: the glyphs packed side by side after a few unused
// leading columns, so that offsets do not start on a byte boundary.
inline std::vector<uint8_t> make_font(const ArtFont& font) {
    uint32_t bits = text_fixture::leading_columns;
    for (const ArtGlyph& glyph : font.glyphs) bits += static_cast<uint32_t>(glyph.rows[0].size());
    const uint32_t row_bytes = (bits + 7) / 8;
    std::vector<uint8_t> bytes(font_header_size + row_bytes * font.height, 0);
    std::copy(font.name.begin(), font.name.end(), bytes.begin());
    bytes[font_family_at] = font.family;
    bytes[font_point_size_at] = font.point_size;
    text_fixture::put_word(bytes, font_height_at, font.height);
    text_fixture::put_word(bytes, font_row_bytes_at, row_bytes);
    text_fixture::put_word(bytes, font_spacing_at, font.spacing);
    text_fixture::put_word(bytes, font_space_width_at, font.space_width);
    uint32_t offset = text_fixture::leading_columns;
    for (const ArtGlyph& glyph : font.glyphs) {
        const auto c = static_cast<uint8_t>(glyph.character);
        bytes[font_widths_at + c] = static_cast<uint8_t>(glyph.rows[0].size());
        text_fixture::put_word(bytes, font_offsets_at + 2u * c, offset);
        for (size_t r = 0; r < glyph.rows.size(); ++r)
            for (size_t k = 0; k < glyph.rows[r].size(); ++k)
                if (glyph.rows[r][k] == '#') {
                    const uint32_t bit = offset + static_cast<uint32_t>(k);
                    bytes[font_header_size + r * row_bytes + bit / 8] |=
                        static_cast<uint8_t>(0x80 >> (bit % 8));
                }
        offset += static_cast<uint32_t>(glyph.rows[0].size());
    }
    return bytes;
}

// Three rows high, spacing 1, space 2: 'a' (2 wide), 'b' (3 wide), 'i'
// (1 wide); no other glyph.
inline ArtFont small_font(uint8_t family = 1, uint8_t point_size = 6) {
    return {"Small",
            family,
            point_size,
            3,
            1,
            2,
            {{'a', {"#.", ".#", "##"}}, {'b', {"#.#", "...", "###"}}, {'i', {"#", "#", "#"}}}};
}

// A resource file at the DOS path holding the fonts as "FONT" entries with
// ids 1, 2, ... in order.
inline bool make_font_file(const std::string& path, const std::vector<std::vector<uint8_t>>& fonts) {
    std::vector<MadeEntry> entries;
    for (size_t i = 0; i < fonts.size(); ++i)
        entries.push_back(
            {"FONT", static_cast<uint32_t>(i + 1), static_cast<uint16_t>(fonts[i].size()), fonts[i].data()});
    return make_resource_file(path.c_str(), "fonts", entries);
}
