#include "paint/eraser.h"

#include <gtest/gtest.h>

#include "tests/paint/paint_screen.h"
#include "tests/paint/pixel_sets.h"

namespace {

constexpr uint8_t right_colour = 6;

class EraserTest : public PaintScreen {};

TEST_F(EraserTest, ClearsSquaresOfTheButtonsSizeInTheRightColour) {
    struct Case {
        uint16_t buttons;
        int side;
    };
    const Case cases[] = {{1, 8}, {2, 16}, {3, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        clear(1);
        script_mouse({{200, 200, c.buttons}, {200, 200, 0}});
        erase({{200, 200}, c.buttons, canvas, nullptr}, {4, right_colour});
        EXPECT_EQ(as_set(pixels_of(right_colour)), block(200, 200, 199 + c.side, 199 + c.side));
        EXPECT_TRUE(pointer_visible());
    }
}

TEST_F(EraserTest, FollowsThePointerAndStopsAtTheCanvasEdge) {
    script_mouse({{610, 300, 1}, {630, 300, 1}, {630, 300, 0}});
    erase({{610, 300}, 1, canvas, nullptr}, {4, right_colour});
    // 610 to 617, then the square clamped from 624 to the edge: only the
    // first, since a square of no width is not drawn.
    EXPECT_EQ(as_set(pixels_of(right_colour)), block(610, 300, 617, 307));

    clear();
    script_mouse({{620, 460, 1}, {620, 460, 0}});
    erase({{620, 460}, 1, canvas, nullptr}, {4, right_colour});
    EXPECT_EQ(as_set(pixels_of(right_colour)), block(620, 460, 624, 464));
    EXPECT_EQ(visible_draws(), 0);
}

TEST(EraserShapes, SquaresOfTheirSizeWithTheHotSpotAtTheTopLeft) {
    EXPECT_EQ(eraser_reach(1), 7);
    EXPECT_EQ(eraser_reach(2), 15);
    // The small square: black inside a white border, screen kept outside.
    EXPECT_EQ(small_eraser_shape.masks[0], 0x00FF);
    EXPECT_EQ(small_eraser_shape.masks[8], 0xFFFF);
    EXPECT_EQ(small_eraser_shape.masks[16], 0xFF00);
    EXPECT_EQ(small_eraser_shape.masks[16 + 3], 0x8100);
    EXPECT_EQ(small_eraser_shape.masks[16 + 7], 0xFF00);
    EXPECT_EQ(small_eraser_shape.masks[16 + 8], 0x0000);
    // The large one: an outline over the screen.
    EXPECT_EQ(large_eraser_shape.masks[15], 0xFFFF);
    EXPECT_EQ(large_eraser_shape.masks[16], 0xFFFF);
    EXPECT_EQ(large_eraser_shape.masks[16 + 5], 0x8001);
    EXPECT_EQ(large_eraser_shape.masks[31], 0xFFFF);
    EXPECT_EQ(small_eraser_shape.hot_x + small_eraser_shape.hot_y + large_eraser_shape.hot_x +
                  large_eraser_shape.hot_y,
              0);
}

} // namespace
