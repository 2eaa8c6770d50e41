// Luminance and the colour cube.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "commands/interface_work_signs.h"
#include "imageops/colour_cube.h"
#include "imagemem/luminance.h"
#include "platform/dos_memory.h"
#include "imagemem/nearest_colour.h"
#include "tests/paint/paint_screen.h"

namespace {

TEST(LuminanceTest, EachTermIsTruncatedOnItsOwn) {
    struct Case {
        uint8_t rgb[3];
        uint16_t expected;
    };
    const Case cases[] = {
        {{255, 255, 255}, 254}, // 76 + 150 + 28
        {{1, 1, 1}, 0},         // a sum divided once would give 1
        {{3, 1, 9}, 0},         // 0.9 + 0.59 + 0.99, which summed first gives 2
        {{129, 129, 129}, 128}, {{0, 0, 255}, 28}, {{255, 0, 0}, 76},
    };
    for (const Case& c : cases) EXPECT_EQ(luminance(c.rgb), c.expected) << int(c.rgb[0]);
}

class ColourCubeTest : public PaintScreen {
protected:
    void TearDown() override {
        release_colour_cube();
        dos_set_memory_budget(0);
        PaintScreen::TearDown();
    }

    static std::vector<uint8_t> palette_of(std::initializer_list<std::array<uint8_t, 3>> colours) {
        std::vector<uint8_t> palette(768, 0);
        size_t i = 0;
        for (const auto& c : colours) {
            std::memcpy(palette.data() + 3 * i, c.data(), 3);
            ++i;
        }
        return palette;
    }
};

TEST_F(ColourCubeTest, WhiteGoesThroughTheLowCornerOfItsCell) {
    // Pure white is in the palette, but the cell (15, 15, 15) stands for
    // (240, 240, 240), which lies nearer to the light grey.
    const auto palette = palette_of({{0, 0, 0}, {255, 255, 255}, {232, 232, 232}, {90, 0, 0}});
    ASSERT_TRUE(order_palette(palette.data(), 4, interface_work_signs));
    ASSERT_NE(colour_cube, nullptr);
    EXPECT_EQ(colour_cube_cell(255, 255, 255), 4095);
    EXPECT_EQ(colour_cube[colour_cube_cell(255, 255, 255)], 2);
    EXPECT_EQ(colour_cube[colour_cube_cell(15, 15, 15)], 0);
    EXPECT_EQ(colour_cube[colour_cube_cell(100, 0, 0)], 3);
}

TEST_F(ColourCubeTest, CellsAreLaidOutRedFastestAndSearchOnlyThePictureColours) {
    std::vector<uint8_t> palette(768);
    for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i * 37 + i / 3);
    // An exact match past the picture's 16 colours must not be chosen.
    std::memset(palette.data() + 3 * 200, 0, 3);
    ASSERT_TRUE(order_palette(palette.data(), 16, interface_work_signs));
    for (int b = 0; b < 16; ++b)
        for (int g = 0; g < 16; ++g)
            for (int r = 0; r < 16; ++r) {
                const uint16_t expected =
                    nearest_colour(static_cast<uint8_t>(16 * r), static_cast<uint8_t>(16 * g),
                                   static_cast<uint8_t>(16 * b), palette.data(), 16);
                ASSERT_EQ(colour_cube[r + 16 * g + 256 * b], expected) << r << ' ' << g << ' ' << b;
            }
    EXPECT_LT(colour_cube[0], 16);
}

TEST_F(ColourCubeTest, KeptUntilReleasedThenBuiltAfresh) {
    auto palette = palette_of({{0, 0, 0}, {255, 255, 255}});
    ASSERT_TRUE(order_palette(palette.data(), 2, interface_work_signs));
    EXPECT_EQ(colour_cube[colour_cube_cell(250, 250, 250)], 1);
    // A second call keeps the cube it has, even for another palette.
    std::swap_ranges(palette.begin(), palette.begin() + 3, palette.begin() + 3);
    ASSERT_TRUE(order_palette(palette.data(), 2, interface_work_signs));
    EXPECT_EQ(colour_cube[colour_cube_cell(250, 250, 250)], 1);
    release_colour_cube();
    EXPECT_EQ(colour_cube, nullptr);
    ASSERT_TRUE(order_palette(palette.data(), 2, interface_work_signs));
    EXPECT_EQ(colour_cube[colour_cube_cell(250, 250, 250)], 0);
}

TEST_F(ColourCubeTest, WithoutMemoryThereIsNoCube) {
    const auto palette = palette_of({{0, 0, 0}});
    dos_set_memory_budget(1);
    EXPECT_FALSE(order_palette(palette.data(), 1, interface_work_signs));
    EXPECT_EQ(colour_cube, nullptr);
}

} // namespace
