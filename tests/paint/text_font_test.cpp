// Measuring and drawing a line in a font, and the checks a font resource
// passes before it is used.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "paint/text_font.h"
#include "tests/paint/text_fixture.h"

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Where the art puts the line's pixels with its top left at (x, y).
PixelSet art_pixels(const ArtFont& font, const std::string& line, int x, int y) {
    PixelSet pixels;
    for (const char c : line) {
        if (c == ' ') {
            x += font.space_width + font.spacing;
            continue;
        }
        for (const ArtGlyph& glyph : font.glyphs) {
            if (glyph.character != c) continue;
            for (size_t r = 0; r < glyph.rows.size(); ++r)
                for (size_t k = 0; k < glyph.rows[r].size(); ++k)
                    if (glyph.rows[r][k] == '#')
                        pixels.insert({x + static_cast<int>(k), y + static_cast<int>(r)});
            x += static_cast<int>(glyph.rows[0].size());
        }
        x += font.spacing;
    }
    return pixels;
}

// Eleven columns cross byte boundaries; no spacing between characters.
ArtFont wide_font() {
    return {"Wide",
            2,
            9,
            4,
            0,
            5,
            {{'W', {"#.........#", "#....#....#", ".#.#.#.#.#.", "..#...#...."}},
             {'x', {"#..#", ".##.", ".##.", "#..#"}}}};
}

struct DrawCase {
    const char* name;
    ArtFont font;
    std::string line;
};

class DrawFontTextTest : public PaintScreen, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawFontTextTest, PlotsExactlyTheSetBitsOfEachGlyph) {
    const DrawCase& c = GetParam();
    const std::vector<uint8_t> bytes = make_font(c.font);
    const FontData font = {bytes.data(), static_cast<uint16_t>(bytes.size())};
    ASSERT_TRUE(font_is_sound(font));
    clear(0);
    draw_font_text(c.line.data(), static_cast<uint16_t>(c.line.size()), font, 100, 200, 7);
    const std::vector<Point> drawn = pixels_of(7);
    PixelSet got;
    for (const Point p : drawn) got.insert({p.x, p.y});
    EXPECT_EQ(got, art_pixels(c.font, c.line, 100, 200));
    EXPECT_TRUE(pointer_visible());
    EXPECT_EQ(visible_draws(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fonts, DrawFontTextTest,
                         ::testing::Values(DrawCase{"SpacedGlyphsAndSpaces", small_font(), "ab ia b"},
                                           DrawCase{"WideGlyphsWithoutSpacing", wide_font(), "WxW x"}),
                         [](const auto& test) { return std::string(test.param.name); });

class DrawFontTextEdgeTest : public PaintScreen {};

TEST_F(DrawFontTextEdgeTest, RowsFromTheScreensLastLineOnAreLeftOut) {
    const std::vector<uint8_t> bytes = make_font(small_font());
    const FontData font = {bytes.data(), static_cast<uint16_t>(bytes.size())};
    clear(0);
    draw_font_text("i", 1, font, 300, 477, 7); // rows 477, 478, 479
    EXPECT_EQ(pixel(300, 477), 7);
    EXPECT_EQ(pixel(300, 478), 7);
    EXPECT_EQ(pixel(300, 479), 0);
}

TEST(TextWidthTest, SumsGlyphWidthsSpacesAndSpacing) {
    const std::vector<uint8_t> bytes = make_font(small_font());
    const FontData font = {bytes.data(), static_cast<uint16_t>(bytes.size())};
    // a 2, b 3, space 2, i 1, each with spacing 1; 'z' has no glyph: spacing only.
    EXPECT_EQ(text_width("ab i", 4, font), 3u + 4u + 3u + 2u);
    EXPECT_EQ(text_width("z", 1, font), 1u);
    EXPECT_EQ(text_width("", 0, font), 0u);
}

struct DamageCase {
    const char* name;
    void (*damage)(std::vector<uint8_t>& bytes);
};

class FontSoundnessTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(FontSoundnessTest, ADamagedFontIsRefused) {
    std::vector<uint8_t> bytes = make_font(small_font());
    ASSERT_TRUE(font_is_sound({bytes.data(), static_cast<uint16_t>(bytes.size())}));
    GetParam().damage(bytes);
    EXPECT_FALSE(font_is_sound({bytes.data(), static_cast<uint16_t>(bytes.size())}));
}

INSTANTIATE_TEST_SUITE_P(
    Damage, FontSoundnessTest,
    ::testing::Values(
        DamageCase{"HeaderCutShort", [](std::vector<uint8_t>& b) { b.resize(font_header_size - 1); }},
        DamageCase{"BitmapCutShort", [](std::vector<uint8_t>& b) { b.pop_back(); }},
        DamageCase{"GlyphPastTheRow",
                   [](std::vector<uint8_t>& b) {
                       // 'i' starts beyond the last column of the row.
                       const uint16_t row_bits = static_cast<uint16_t>(8 * b[font_row_bytes_at]);
                       b[font_offsets_at + 2 * 'i'] = static_cast<uint8_t>(row_bits);
                       b[font_offsets_at + 2 * 'i' + 1] = static_cast<uint8_t>(row_bits >> 8);
                   }},
        DamageCase{"RowsTallerThanTheData", [](std::vector<uint8_t>& b) { b[font_height_at] = 4; }}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
