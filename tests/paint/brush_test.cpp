#include <gtest/gtest.h>

#include <cstring>

#include "paint/brush_paint.h"
#include "paint/brush_set.h"
#include "tests/paint/paint_screen.h"
#include "tests/paint/pixel_sets.h"

namespace {

constexpr uint8_t ink = 9;
constexpr Rect whole = {0, 0, 639, 479};

class BrushTest : public PaintScreen {
protected:
    void TearDown() override {
        brush_set = builtin_brush_set;
        current_brush = 0;
        PaintScreen::TearDown();
    }
};

TEST_F(BrushTest, BuiltInExtentsMatchTheirBits) {
    for (int i = 0; i < brush_set_count; ++i) {
        SCOPED_TRACE(i);
        Brush brush = builtin_brush_set.brushes[i];
        brush_update_extents(brush);
        EXPECT_EQ(brush.x_extent, builtin_brush_set.brushes[i].x_extent);
        EXPECT_EQ(brush.y_extent, builtin_brush_set.brushes[i].y_extent);
    }
}

TEST_F(BrushTest, BuiltInShapesStampWhatTheyShow) {
    struct Case {
        int brush;
        PixelSet expected;
    };
    const Case cases[] = {
        {0, {{100, 100}}},
        {1, block(100, 100, 102, 102)},
        {3, block(100, 100, 100, 108)},
        {4, block(100, 100, 107, 100)},
        {2,
         {{100, 100},
          {101, 100},
          {101, 101},
          {102, 101},
          {102, 102},
          {103, 102},
          {103, 103},
          {104, 103},
          {104, 104},
          {105, 104},
          {105, 105},
          {106, 105},
          {106, 106},
          {107, 106},
          {107, 107},
          {108, 107}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brush);
        clear();
        brush_stamp(whole, 100, 100, builtin_brush_set.brushes[c.brush], ink);
        EXPECT_EQ(as_set(pixels_of(ink)), c.expected);
    }
    // The disc: 12 rows, widest (12 pixels) in rows 5 and 6.
    clear();
    brush_stamp(whole, 100, 100, builtin_brush_set.brushes[5], ink);
    EXPECT_EQ((bounds_of(as_set(pixels_of(ink)))), (Bounds{100, 100, 111, 111}));
    EXPECT_EQ(count(100, 105, 111, 105, ink), 12);
}

TEST_F(BrushTest, ExtentsFollowTheBits) {
    Brush brush = builtin_brush_set.brushes[5];
    for (int row = 0; row < brush_size; ++row)
        for (int column = 0; column < brush_size; ++column) brush_set_pixel(brush, column, row, false);
    brush_update_extents(brush);
    EXPECT_EQ(brush.x_extent, 0);
    EXPECT_EQ(brush.y_extent, 0);
    brush_stamp(whole, 100, 100, brush, ink);
    EXPECT_EQ(count(0, 0, 639, 479, ink), 0);

    brush_set_pixel(brush, 15, 15, true);
    brush_update_extents(brush);
    EXPECT_EQ(brush.x_extent, 15);
    EXPECT_EQ(brush.y_extent, 15);
    EXPECT_TRUE(brush_pixel(brush, 15, 15));
    EXPECT_EQ(brush.rows[31], 0x01);

    brush_set_pixel(brush, 3, 9, true);
    brush_set_pixel(brush, 15, 15, false);
    brush_update_extents(brush);
    EXPECT_EQ(brush.x_extent, 3);
    EXPECT_EQ(brush.y_extent, 9);
}

TEST_F(BrushTest, StoredExtentsBeyondTheShapeAreHeldAtSixteen) {
    Brush brush = builtin_brush_set.brushes[1];
    brush.x_extent = 400;
    brush.y_extent = 0xFFFF;
    EXPECT_EQ(brush_width(brush), 16);
    EXPECT_EQ(brush_height(brush), 16);
    brush_stamp(whole, 100, 100, brush, ink);
    EXPECT_EQ(as_set(pixels_of(ink)), block(100, 100, 102, 102));
}

TEST_F(BrushTest, StartUpSetIsTheBuiltInOneUnlessReplaced) {
    uint8_t replacement[brush_set_bytes];
    std::memset(replacement, 0xFF, sizeof replacement);
    brush_set_start(replacement, brush_set_bytes);
    EXPECT_EQ(std::memcmp(&brush_set, replacement, brush_set_bytes), 0);
    brush_set_start(replacement, brush_set_bytes - 1);
    EXPECT_EQ(std::memcmp(&brush_set, &builtin_brush_set, brush_set_bytes), 0);
    current_brush = 6;
    brush_reset_current();
    EXPECT_EQ(current_brush, 0);
}

TEST_F(BrushTest, StrokeStampsEveryStepButTheStart) {
    const Brush& dot = builtin_brush_set.brushes[0];
    brush_stroke(whole, {100, 100}, {104, 102}, dot, ink);
    EXPECT_EQ(as_set(pixels_of(ink)), (PixelSet{{101, 100}, {102, 101}, {103, 101}, {104, 102}}));
    clear();
    brush_stroke(whole, {100, 100}, {98, 105}, dot, ink);
    EXPECT_EQ(as_set(pixels_of(ink)), (PixelSet{{100, 101}, {99, 102}, {99, 103}, {99, 104}, {98, 105}}));
}

TEST_F(BrushTest, ToolStrokesWhileMovingAndStampsOnARelease) {
    const Brush& bar = builtin_brush_set.brushes[4];
    script_mouse({{200, 200, 1}, {200, 200, 1}, {210, 200, 1}, {210, 200, 0}});
    paint_with_brush({{200, 200}, 1, canvas, nullptr}, bar, {ink, 2});
    EXPECT_EQ(as_set(pixels_of(ink)), block(201, 200, 217, 200));
    EXPECT_EQ(visible_draws(), 0);
    EXPECT_TRUE(pointer_visible());

    clear();
    script_mouse({{300, 300, 2}, {300, 300, 0}});
    paint_with_brush({{300, 300}, 2, canvas, nullptr}, bar, {ink, 2});
    EXPECT_EQ(as_set(pixels_of(2)), block(300, 300, 307, 300));
}

TEST_F(BrushTest, ToolKeepsTheWholeBrushInsideAndFollowsTheConstraint) {
    const Brush& bar = builtin_brush_set.brushes[4];
    script_mouse({{630, 470, 1}, {630, 470, 0}});
    paint_with_brush({{630, 470}, 1, canvas, nullptr}, bar, {ink, 2});
    EXPECT_EQ(as_set(pixels_of(ink)), block(617, 464, 624, 464));

    clear();
    const ConstrainFunction horizontal = [](Point start, Point& point) { point.y = start.y; };
    script_mouse({{200, 200, 1}, {205, 230, 1}, {205, 230, 0}});
    paint_with_brush({{200, 200}, 1, canvas, horizontal}, builtin_brush_set.brushes[0], {ink, 2});
    EXPECT_EQ(as_set(pixels_of(ink)), block(201, 200, 205, 200));
}

} // namespace
