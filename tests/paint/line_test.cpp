#include <gtest/gtest.h>

#include <vector>

#include "paint/shape_tools.h"
#include "paint/thick_line.h"
#include "tests/paint/paint_screen.h"
#include "tests/paint/pixel_sets.h"

namespace {

constexpr uint8_t ink = 9;

class LineTest : public PaintScreen {};

struct LineCase {
    const char* name;
    int16_t x1, y1, x2, y2;
    uint16_t width;
    PixelSet expected;
};

TEST_F(LineTest, DrawsThePixelsOfEachLine) {
    const Rect whole = {0, 0, 639, 479};
    const std::vector<LineCase> cases = {
        {"shallow", 10, 10, 14, 12, 1, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}}},
        {"shallow reversed", 14, 12, 10, 10, 1, {{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 12}}},
        {"steep", 10, 10, 12, 14, 1, {{10, 10}, {10, 11}, {11, 12}, {11, 13}, {12, 14}}},
        {"rising", 10, 12, 14, 10, 1, {{10, 12}, {11, 12}, {12, 11}, {13, 11}, {14, 10}}},
        {"one point", 30, 30, 30, 30, 1, {{30, 30}}},
        {"three wide", 10, 10, 20, 10, 3, block(10, 9, 20, 11)},
        {"three wide steep", 10, 10, 10, 14, 3, block(9, 10, 11, 14)},
        {"width 0 is one pixel", 5, 5, 7, 5, 0, {{5, 5}, {6, 5}, {7, 5}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        thick_line(whole, c.x1, c.y1, c.x2, c.y2, ink, c.width);
        EXPECT_EQ(as_set(pixels_of(ink)), c.expected);
    }
}

TEST_F(LineTest, LosesOnlyThePixelsOutsideTheCanvas) {
    // A 3-pixel line along the canvas's top edge keeps the rows inside.
    thick_line(canvas, 100, 16, 110, 16, ink, 3);
    EXPECT_EQ(as_set(pixels_of(ink)), block(100, 16, 110, 17));
    clear();
    // Across the right edge: the part inside stays whole.
    thick_line(canvas, 620, 100, 630, 100, ink, 3);
    EXPECT_EQ(as_set(pixels_of(ink)), block(620, 99, 624, 101));
}

TEST_F(LineTest, DrawsWithThePointerHiddenAndShowsItAgain) {
    thick_line(canvas, 100, 100, 200, 150, ink, 5);
    thick_frame(canvas, 100, 100, 200, 150, ink, 3);
    EXPECT_EQ(visible_draws(), 0);
    EXPECT_TRUE(pointer_visible());
}

TEST_F(LineTest, FrameOfWidthThreeClosesItsCorners) {
    const Rect whole = {0, 0, 639, 479};
    thick_frame(whole, 10, 10, 20, 20, ink, 3);
    PixelSet expected = block(9, 9, 21, 11);
    for (const PixelSet& side : {block(9, 19, 21, 21), block(9, 11, 11, 19), block(19, 11, 21, 19)})
        expected.insert(side.begin(), side.end());
    EXPECT_EQ(as_set(pixels_of(ink)), expected);
}

TEST_F(LineTest, RectangleToolsFillInTheLeftColourAndOutlineInThePressedOne) {
    const DrawingColours colours = {3, 4};
    const Rect corners = {100, 100, 120, 110};
    struct Case {
        const char* name;
        bool filled;
        uint16_t buttons, width;
        int filled_pixels;  // left colour
        int outline_pixels; // in the pressed colour
    };
    const int area = 21 * 11, ring = area - 19 * 9;
    const Case cases[] = {
        {"outline, no line", false, 1, 0, 0, 0},
        {"filled, no line", true, 2, 0, area, 0},
        {"filled, right button", true, 2, 1, area - ring, ring},
        {"outline, left button", false, 1, 1, ring, ring},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        draw_rectangle_tool(canvas, corners, c.filled, colours, c.buttons, c.width);
        EXPECT_EQ(count(0, 0, 639, 479, 3), c.filled_pixels);
        if (c.buttons == 2) {
            EXPECT_EQ(count(0, 0, 639, 479, 4), c.outline_pixels);
        }
    }
}

TEST_F(LineTest, LineToolDrawsAtLeastOnePixelWideInThePressedColour) {
    draw_line_tool(canvas, {100, 100}, {104, 100}, {3, 4}, 2, 0);
    EXPECT_EQ(as_set(pixels_of(4)), block(100, 100, 104, 100));
}

} // namespace
