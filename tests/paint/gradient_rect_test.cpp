#include "paint/gradient_rect.h"

#include <gtest/gtest.h>

#include "imagemem/bitmap.h"
#include "platform/dos_memory.h"
#include "resources/config_block.h"
#include "tests/paint/paint_screen.h"
#include "tests/paint/pixel_sets.h"

namespace {

constexpr uint16_t left_colour = 0x33, right_colour = 0x0C;
constexpr DrawingColours colours = {left_colour, right_colour};
constexpr GradientSettings full_ramp = {0, 0, 256};

class GradientRectTest : public PaintScreen {
protected:
    void SetUp() override {
        PaintScreen::SetUp();
        select_back_end(image_memory_dos);
    }
    void TearDown() override {
        dos_set_memory_budget(0);
        PaintScreen::TearDown();
    }
};

TEST_F(GradientRectTest, FillsFromTheFirstCornerUpToTheOthers) {
    clear(1);
    EXPECT_EQ(draw_gradient_rect(canvas, {100, 100, 108, 110}, full_ramp, colours, 1, 0, false), 0);
    // 8 x 10 pixels at (100, 100); the far column and row stay.
    EXPECT_EQ(count(100, 100, 107, 109, left_colour) + count(100, 100, 107, 109, right_colour), 80);
    EXPECT_EQ(count(108, 100, 108, 110, 1) + count(100, 110, 108, 110, 1), 11 + 9);
    // Level 0 in the first column; level 64 (threshold 16) in the third,
    // where matrix row 2 (12 44 4 36 14 46 6 38) lets every other row through.
    EXPECT_EQ(count(100, 100, 100, 109, right_colour), 10);
    for (int y = 100; y < 110; ++y)
        EXPECT_EQ(pixel(102, y), (y - 100) % 2 == 0 ? left_colour : right_colour) << y;
    EXPECT_EQ(visible_draws(), 0);
    EXPECT_TRUE(pointer_visible());
}

TEST_F(GradientRectTest, OutlinesInThePressedColourUnlessNoLine) {
    draw_gradient_rect(canvas, {100, 100, 140, 130}, full_ramp, colours, 2, 3, false);
    EXPECT_EQ(count(99, 99, 141, 99, right_colour), 43);
    EXPECT_EQ(pixel(99, 131), right_colour);

    clear();
    draw_gradient_rect(canvas, {100, 100, 140, 130}, full_ramp, colours, 1, 0, false);
    EXPECT_EQ(count(99, 99, 141, 99, left_colour), 0);
    EXPECT_EQ(count(0, 0, 639, 479, 0), 640 * 480 - 40 * 30);
}

TEST_F(GradientRectTest, AFlatRectangleHasNoGradientButItsOutline) {
    EXPECT_EQ(draw_gradient_rect(canvas, {100, 100, 100, 130}, full_ramp, colours, 1, 1, false), 0);
    EXPECT_EQ(as_set(pixels_of(left_colour)), block(100, 100, 100, 130));
    EXPECT_EQ(count(0, 0, 639, 479, right_colour), 0);
}

TEST_F(GradientRectTest, CtrlCombinesWithTheScreenByAnd) {
    clear(0x0F);
    draw_gradient_rect(canvas, {100, 100, 116, 108}, full_ramp, colours, 1, 0, true);
    EXPECT_EQ(pixel(100, 100), right_colour & 0x0F);
    EXPECT_EQ(count(100, 100, 115, 107, left_colour & 0x0F) + count(100, 100, 115, 107, right_colour & 0x0F),
              16 * 8);
    EXPECT_EQ(pixel(116, 100), 0x0F);
}

TEST_F(GradientRectTest, WithoutMemoryReportsItAndStillOutlines) {
    dos_set_memory_budget(64);
    EXPECT_EQ(draw_gradient_rect(canvas, {100, 100, 140, 130}, full_ramp, colours, 1, 1, false),
              error_no_memory);
    dos_set_memory_budget(0);
    EXPECT_EQ(count(0, 0, 639, 479, right_colour), 0);
    EXPECT_EQ(count(100, 100, 140, 100, left_colour), 41);
}

} // namespace
