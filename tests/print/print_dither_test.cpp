#include "print/print_dither.h"

#include <gtest/gtest.h>

#include <vector>

#include "imageops/gradient_dither.h"

namespace {

TEST(DitheredLight, LevelZeroIsNeverLight) {
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_FALSE(dithered_light(x, y, 0)) << x << "," << y;
}

TEST(DitheredLight, FullWhiteIsDarkOnlyWhereTheThresholdIs63) {
    int dark = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (!dithered_light(x, y, 255)) {
                ++dark;
                EXPECT_EQ(7, x);
                EXPECT_EQ(0, y);
            }
    EXPECT_EQ(1, dark);
    EXPECT_FALSE(dithered_light(15, 8, 255)); // the matrix repeats every 8 pixels
}

TEST(DitheredLight, MidGreyLightsHalfTheCell) {
    int light = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) light += dithered_light(x, y, 128) ? 1 : 0;
    EXPECT_EQ(32, light);
}

TEST(PrintLevels, ToneTableEntryOfTheLuminance) {
    uint8_t palette[768] = {};
    palette[3] = 255, palette[4] = 255, palette[5] = 255; // 1: white, luminance 254
    palette[6] = 100;                                     // 2: luminance 30
    uint8_t tone[256];
    for (int i = 0; i < 256; ++i) tone[i] = static_cast<uint8_t>(255 - i);
    PrintLevels levels{};
    make_print_levels(palette, tone, levels);
    EXPECT_EQ(255, levels.of[0]);
    EXPECT_EQ(1, levels.of[1]);
    EXPECT_EQ(225, levels.of[2]);
}

PrintLevels uniform_levels(uint8_t black_index_level, uint8_t white_index_level) {
    PrintLevels levels{};
    for (auto& level : levels.of) level = black_index_level;
    levels.of[1] = white_index_level;
    return levels;
}

TEST(DitherRow, DarkBitsClearLightAndPastTheDotsSet) {
    const PrintLevels levels = uniform_levels(0, 255);
    struct Case {
        uint16_t width, dots;
        uint8_t fill;
        std::vector<uint8_t> expected;
    };
    const Case cases[] = {
        {10, 10, 0, {0x00, 0x3F}}, // all dark; the six padding bits white
        {16, 12, 0, {0x00, 0x0F}}, // cut at 12 dots: the rest white
        {8, 8, 1, {0xFE}},         // white on row 0: x = 7 is the one dark threshold
        {3, 100, 1, {0xFF}},       // white, narrower than the threshold's column
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> row(c.width, c.fill);
        std::vector<uint8_t> packed(packed_row_bytes(c.width), 0x55);
        dither_row(row.data(), c.width, 0, levels, c.dots, packed.data());
        EXPECT_EQ(c.expected, packed) << "width " << c.width << " dots " << c.dots;
    }
}

TEST(PackRow, NonzeroIndicesSetLeftmostFirstAndPaddingCanBeWhitened) {
    const uint8_t row[10] = {1, 0, 0, 0, 0, 0, 0, 5, 0, 1};
    uint8_t packed[2] = {0xAA, 0xAA};
    pack_row(row, 10, packed);
    EXPECT_EQ(0x81, packed[0]);
    EXPECT_EQ(0x40, packed[1]);
    whiten_padding(packed, 10);
    EXPECT_EQ(0x7F, packed[1]);
    whiten_padding(packed, 8); // whole bytes: nothing past the last pixel
    EXPECT_EQ(0x81, packed[0]);
}

} // namespace
