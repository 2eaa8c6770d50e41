// The painting tools as the dispatcher runs them for a press on the canvas.
#include "paint/drawing_tools.h"

#include <gtest/gtest.h>

#include "imageops/gradient.h"
#include "imageops/grid_settings.h"
#include "imageops/line_width.h"
#include "paint/brush_set.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "tests/paint/paint_screen.h"
#include "tests/paint/pixel_sets.h"

namespace {

constexpr uint8_t left = 3, right = 4;

class DrawingToolsTest : public PaintScreen {
protected:
    void SetUp() override {
        PaintScreen::SetUp();
        app_state.picture_open = 0xFF;
        app_state.selection_floating = 0;
        canvas_place = {canvas, {88, 16, 625, 465}, {88, 16}, 0, 0};
        drawing_colours = {left, right};
        grid_reset();
        gradient_reset();
        line_width = 1;
        current_brush = 0;
        bios_set_shift_flags(0);
    }
    void TearDown() override {
        app_state.picture_open = 0;
        app_state.current_tool = no_tool;
        bios_set_shift_flags(0);
        PaintScreen::TearDown();
    }

    // A press at `from` with the buttons, dragged to `to` and released.
    static void press(uint16_t tool, Point from, Point to, uint16_t buttons = 1) {
        app_state.current_tool = static_cast<int16_t>(tool);
        app_state.canvas_newer = 0;
        script_mouse({{from.x, from.y, buttons}, {to.x, to.y, buttons}, {to.x, to.y, 0}});
        apply_tool(from, buttons);
    }
};

TEST_F(DrawingToolsTest, LineToolDrawsTheDraggedLine) {
    press(tool_line, {100, 100}, {104, 102});
    EXPECT_EQ(as_set(pixels_of(left)),
              (PixelSet{{100, 100}, {101, 100}, {102, 101}, {103, 101}, {104, 102}}));
    EXPECT_EQ(app_state.canvas_newer, 0xFF);
}

TEST_F(DrawingToolsTest, NoLineLeavesOnlyTheFills) {
    line_width = 0;
    struct Case {
        uint16_t tool;
        int left_pixels; // in the left-button colour, with the right button pressed
    };
    const Case cases[] = {
        {tool_rectangle, 0},
        {tool_filled_rectangle, 21 * 11},
        {tool_ellipse, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        clear();
        press(c.tool, {100, 100}, {120, 110}, 2);
        EXPECT_EQ(count(0, 0, 639, 479, left), c.left_pixels);
        EXPECT_EQ(count(0, 0, 639, 479, right), 0);
    }
    clear();
    press(tool_gradient_rectangle, {100, 100}, {140, 120}, 2);
    EXPECT_EQ(count(100, 100, 139, 119, 0), 0);
    // The far column and row stay (their corner counted in both).
    EXPECT_EQ(count(140, 100, 140, 120, 0) + count(100, 120, 140, 120, 0), 21 + 41);
}

TEST_F(DrawingToolsTest, OutlinesTakeTheLineWidthAndThePressedColour) {
    line_width = 3;
    press(tool_filled_ellipse, {200, 200}, {260, 240}, 2);
    EXPECT_GT(count(0, 0, 639, 479, left), 0);
    EXPECT_EQ(pixel(230, 200), right);
    EXPECT_EQ(pixel(230, 203), left);
}

TEST_F(DrawingToolsTest, HeldToolsPaintWhereThePointerGoes) {
    current_brush = 4;
    press(tool_brush, {200, 200}, {200, 200});
    EXPECT_EQ(as_set(pixels_of(left)), block(200, 200, 207, 200));

    clear(9);
    press(tool_eraser, {300, 300}, {300, 300}, 2);
    EXPECT_EQ(as_set(pixels_of(right)), block(300, 300, 315, 315));

    clear();
    fill(100, 100, 150, 150, 9);
    press(tool_fill, {120, 120}, {120, 120}, 2);
    EXPECT_EQ(count(100, 100, 150, 150, right), 51 * 51);
    EXPECT_EQ(count(0, 0, 639, 479, right), 51 * 51);
}

TEST_F(DrawingToolsTest, LeftShiftKeepsTheBrushOnItsRow) {
    bios_set_shift_flags(shift_left);
    press(tool_brush, {200, 200}, {210, 230});
    EXPECT_EQ(as_set(pixels_of(left)), block(201, 200, 210, 200));
}

TEST_F(DrawingToolsTest, CtrlAndsTheGradientWithTheCanvas) {
    line_width = 0;
    clear(0x0F);
    bios_set_shift_flags(shift_ctrl);
    drawing_colours = {0xF3, 0x3C};
    press(tool_gradient_rectangle, {100, 100}, {116, 108});
    EXPECT_EQ(pixel(100, 100), 0x3C & 0x0F);
}

} // namespace
