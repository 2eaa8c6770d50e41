#include <gtest/gtest.h>

#include "paint/ellipse.h"
#include "paint/shape_tools.h"
#include "tests/paint/paint_screen.h"
#include "tests/paint/pixel_sets.h"

namespace {

constexpr uint8_t ink = 9;
constexpr Rect whole = {0, 0, 639, 479};

class EllipseTest : public PaintScreen {};

// The ellipse in (10, 10)-(14, 12): centre (12, 11), radii 2 and 1. The
// walk visits offsets (0, 1) and (1, 0) in its first region and (2, 0) in
// its second.
const PixelSet small_outline = {{12, 10}, {12, 12}, {11, 11}, {13, 11}, {10, 11}, {14, 11}};

TEST_F(EllipseTest, SmallCaseWorkedByHand) {
    thick_ellipse(whole, 10, 10, 14, 12, ink, 1);
    EXPECT_EQ(as_set(pixels_of(ink)), small_outline);

    clear();
    fill_ellipse(whole, 10, 10, 14, 12, ink);
    PixelSet filled = small_outline;
    filled.insert({12, 11});
    EXPECT_EQ(as_set(pixels_of(ink)), filled);
}

TEST_F(EllipseTest, XorEllipseInvertsEachPixelOnceAndRestores) {
    fill(0, 0, 30, 30, 0x0F);
    xor_ellipse(10, 10, 14, 12);
    EXPECT_EQ(as_set(pixels_of(0xF0)), small_outline);
    EXPECT_EQ(count(0, 0, 30, 30, 0x0F), 31 * 31 - 6);
    xor_ellipse(10, 10, 14, 12);
    EXPECT_EQ(count(0, 0, 30, 30, 0x0F), 31 * 31);
}

struct BoundsCase {
    const char* name;
    int16_t x1, y1, x2, y2;
    uint16_t width;
    Bounds expected;
};

TEST_F(EllipseTest, OutlineIsSymmetricAndFillsItsRectangle) {
    const BoundsCase cases[] = {
        {"wide", 100, 100, 160, 140, 1, {100, 100, 160, 140}},
        {"tall", 300, 50, 320, 250, 1, {300, 50, 320, 250}},
        {"circle", 200, 200, 240, 240, 1, {200, 200, 240, 240}},
        // A wider outline grows by half its width, as the rectangle's does.
        {"width 5", 100, 100, 160, 140, 5, {98, 98, 162, 142}},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        thick_ellipse(whole, c.x1, c.y1, c.x2, c.y2, ink, c.width);
        const PixelSet drawn = as_set(pixels_of(ink));
        EXPECT_EQ(bounds_of(drawn), c.expected);
        const int cx = (c.x1 + c.x2) / 2, cy = (c.y1 + c.y2) / 2;
        EXPECT_EQ(mirrored(drawn, cx, cy, true, false), drawn);
        EXPECT_EQ(mirrored(drawn, cx, cy, false, true), drawn);
    }
}

TEST_F(EllipseTest, WideOutlineGrowsTowardTheCentre) {
    thick_ellipse(whole, 100, 100, 160, 140, ink, 5);
    // Radii 32 and 22 about (130, 120): the top is 5 pixels deep, the
    // sides 5 pixels wide, the centre empty.
    EXPECT_EQ(count(130, 90, 130, 150, ink), 10);
    EXPECT_EQ(count(90, 120, 170, 120, ink), 10);
    EXPECT_EQ(pixel(130, 98), ink);
    EXPECT_EQ(pixel(130, 102), ink);
    EXPECT_EQ(pixel(130, 103), 0);
}

TEST_F(EllipseTest, FillHasOneRunPerRowAndCoversTheOutline) {
    fill_ellipse(whole, 100, 100, 160, 140, ink);
    const PixelSet filled = as_set(pixels_of(ink));
    EXPECT_EQ((bounds_of(filled)), (Bounds{100, 100, 160, 140}));
    for (int y = 100; y <= 140; ++y) {
        int runs = 0;
        for (int x = 99; x <= 161; ++x) runs += pixel(x, y) != ink && pixel(x + 1, y) == ink;
        EXPECT_EQ(runs, 1) << "row " << y;
    }
    clear();
    thick_ellipse(whole, 100, 100, 160, 140, ink, 1);
    for (const auto& point : as_set(pixels_of(ink))) EXPECT_TRUE(filled.count(point));
}

TEST_F(EllipseTest, NothingIsDrawnOutsideTheCanvas) {
    // Rectangles reaching past the left and bottom edges of the canvas.
    fill_ellipse(canvas, 60, 400, 140, 500, ink);
    thick_ellipse(canvas, 60, 400, 140, 500, 7, 3);
    EXPECT_EQ(count(0, 0, 87, 479, ink) + count(0, 0, 87, 479, 7), 0);
    EXPECT_EQ(count(0, 465, 639, 479, ink) + count(0, 465, 639, 479, 7), 0);
    EXPECT_GT(count(88, 400, 140, 464, ink), 0);
    EXPECT_EQ(visible_draws(), 0);
    EXPECT_TRUE(pointer_visible());
}

TEST_F(EllipseTest, EllipseToolsFillInTheLeftColourAndOutlineUnlessNoLine) {
    const DrawingColours colours = {3, 4};
    const Rect corners = {100, 100, 160, 140};
    draw_ellipse_tool(canvas, corners, true, colours, 2, 0);
    const int filled = count(0, 0, 639, 479, 3);
    EXPECT_GT(filled, 0);
    EXPECT_EQ(count(0, 0, 639, 479, 4), 0);

    clear();
    draw_ellipse_tool(canvas, corners, false, colours, 2, 0);
    EXPECT_TRUE(pixels_of(0).size() == 640u * 480u);

    draw_ellipse_tool(canvas, corners, true, colours, 2, 1);
    EXPECT_GT(count(0, 0, 639, 479, 4), 0);
    EXPECT_EQ(count(0, 0, 639, 479, 3) + count(0, 0, 639, 479, 4), filled);
}

} // namespace
