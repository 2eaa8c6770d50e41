// The four icon renderings, the built-in icons and invert_icon.
#include "platform/dos_memory.h"
#include "tests/ui/ui_fixture.h"
#include "ui/icons.h"

namespace {

using IconsTest = UiTest;

// 8 x 8 with only pixel (row 3, column 4) set: s = 7.
const uint8_t one_dot[4 + 8] = {7, 0, 7, 0, 0, 0, 0, 0x08, 0, 0, 0, 0};

TEST_F(IconsTest, RenderingsColourEachPixelByItsBitAndPlace) {
    start();
    using Render = uint8_t* (*)(const uint8_t*);
    struct Case {
        const char* name;
        Render render;
        int row, column;
        uint8_t colour;
    };
    // The raised edge is lit at the top and left and shaded at the bottom and right. The two meet
    // along the diagonal where row + column = 7: (6, 1) adds up to 7 and is white, (7, 1) adds up
    // to 8 and is grey.
    const Case cases[] = {
        {"plain set", icon_plain, 3, 4, black},
        {"plain clear", icon_plain, 0, 0, white},
        {"face set", icon_on_face, 3, 4, black},
        {"face clear", icon_on_face, 7, 7, light_grey},
        {"raised set", icon_raised, 3, 4, black},
        {"raised corner", icon_raised, 7, 1, grey},
        {"raised corner 2", icon_raised, 1, 7, grey},
        {"raised lit", icon_raised, 0, 5, white},
        {"raised lit 2", icon_raised, 6, 1, white},
        {"raised shaded", icon_raised, 6, 3, grey},
        {"raised shaded 2", icon_raised, 2, 7, grey},
        {"raised middle", icon_raised, 5, 5, light_grey},
        {"pressed set", icon_pressed, 3, 4, grey},
        {"pressed corner", icon_pressed, 7, 1, white},
        {"pressed lit", icon_pressed, 1, 1, dark_grey},
        {"pressed shaded", icon_pressed, 7, 7, white},
        {"pressed middle", icon_pressed, 2, 2, light_grey},
    };
    for (const Case& c : cases) {
        uint8_t* image = c.render(one_dot);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image[0], 7) << c.name; // the header repeats the icon's
        EXPECT_EQ(image[2], 7) << c.name;
        // The image holds one byte per pixel after a 4-byte header, so row 3, column 4 is at 4 + 3
        // * 8 + 4 = 32.
        EXPECT_EQ(image[4 + c.row * 8 + c.column], c.colour) << c.name;
        dos_free(image);
    }
}

TEST_F(IconsTest, ARenderingWithoutMemoryIsNull) {
    start();
    // This budget is too small for the image, so the allocation inside the rendering fails.
    dos_set_memory_budget(1);
    EXPECT_EQ(icon_raised(arrow_up_icon), nullptr);
}

TEST_F(IconsTest, InvertIconFlipsEveryBitOfItsRows) {
    start();
    uint8_t icon[4 + 10 * 2];
    // invert_icon works in place, so it gets a copy and check_mark_icon stays as the reference.
    // The 4 header bytes and ten rows of two bytes make 24.
    for (int k = 0; k < 4 + 20; ++k) icon[k] = check_mark_icon[k];
    invert_icon(icon);
    // The ~ operator works on an int, so the cast cuts the result back to eight bits. Without it
    // 0x00 would give -1, which does not equal 255.
    for (int k = 4; k < 24; ++k) EXPECT_EQ(icon[k], static_cast<uint8_t>(~check_mark_icon[k])) << k;
    EXPECT_EQ(icon[0], 9); // the header stays
    invert_icon(icon);
    for (int k = 0; k < 24; ++k) EXPECT_EQ(icon[k], check_mark_icon[k]);
}

TEST_F(IconsTest, TheArrowsAreRotationsOfTheUpArrow) {
    start();
    const auto bit = [](const uint8_t* icon, int r, int c) {
        // Two bytes hold a row, with the leftmost pixel in the top bit: column 10 is in the second
        // byte under the mask 0x80 >> 2 = 0x20.
        return (icon[4 + 2 * r + c / 8] & (0x80 >> (c % 8))) != 0;
    };
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            EXPECT_EQ(bit(arrow_down_icon, r, c), bit(arrow_up_icon, 15 - r, c));
            // Swapping row and column makes the up arrow point left: its tip in row 4 becomes
            // column 4.
            EXPECT_EQ(bit(arrow_left_icon, r, c), bit(arrow_up_icon, c, r));
            EXPECT_EQ(bit(arrow_right_icon, r, c), bit(arrow_up_icon, 15 - c, r));
        }
    // Each tip is the two-pixel row or column of the triangle.
    const auto inner_count = [&](const uint8_t* icon, bool row, int k) {
        int n = 0;
        // Counting from 1 to 14 leaves out the outermost pixels, so set bits there do not add to
        // the width.
        for (int i = 1; i < 15; ++i) n += (row ? bit(icon, k, i) : bit(icon, i, k)) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(inner_count(arrow_up_icon, true, 4), 2);
    EXPECT_EQ(inner_count(arrow_up_icon, true, 11), 8);
    EXPECT_EQ(inner_count(arrow_down_icon, true, 11), 2);
    EXPECT_EQ(inner_count(arrow_left_icon, false, 4), 2);
    EXPECT_EQ(inner_count(arrow_right_icon, false, 11), 2);
    EXPECT_EQ(inner_count(arrow_right_icon, false, 4), 8);
}

} // namespace
