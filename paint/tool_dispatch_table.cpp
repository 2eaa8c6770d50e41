// The 18 tools in tool-box order. The magnifier's entry is filled by the
// program (app/magnifier.cpp), whose modal editor lies above the tools.
#include "paint/canvas_clip.h"
#include "paint/drawing_tools.h"
#include "paint/selection_tools.h"
#include "paint/text_tool.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"

namespace {

// Takes the colour under the press point for the pressed button; the
// canvas is not changed.
void pick_colour(const ToolPress& press) {
    uint16_t colour = 0;
    {
        const HiddenPointer hidden;
        colour = screen_driver.get_pixel(press.start.x, press.start.y);
    }
    if ((press.buttons & 1) != 0)
        drawing_colours.left = colour;
    else
        drawing_colours.right = colour;
}

} // namespace

ToolEntry tool_table[18] = {
    /* rectangle selection */ {RubberBand::frame, finish_rectangle_selection, nullptr, false},
    /* freehand selection */ {RubberBand::none, nullptr, run_freehand_selection, false},
    /* text */ {RubberBand::none, nullptr, text_tool_press, false},
    /* line */ {RubberBand::line, finish_line, nullptr, true},
    /* filled rectangle */ {RubberBand::frame, finish_filled_rectangle, nullptr, true},
    /* rectangle */ {RubberBand::frame, finish_rectangle, nullptr, true},
    /* filled ellipse */ {RubberBand::ellipse, finish_filled_ellipse, nullptr, true},
    /* ellipse */ {RubberBand::ellipse, finish_ellipse, nullptr, true},
    /* airbrush */ {RubberBand::none, nullptr, run_airbrush, true},
    /* brush */ {RubberBand::none, nullptr, run_brush, true},
    /* gradient rectangle */ {RubberBand::frame, finish_gradient_rect, nullptr, true},
    /* fill */ {RubberBand::none, nullptr, run_fill, true},
    /* eraser */ {RubberBand::none, nullptr, run_eraser, true},
    /* magnifier */ {RubberBand::none, nullptr, nullptr, true},
    /* revert: acts when chosen */ {RubberBand::none, nullptr, nullptr, false},
    /* restore brush */ {RubberBand::none, nullptr, run_restore_brush, true},
    /* colour picker */ {RubberBand::none, nullptr, pick_colour, false},
    /* none */ {RubberBand::none, nullptr, nullptr, false},
};
