// The 18 tools in tool-box order. The painting tools fill their entries
// as they are built in; the magnifier's comes from the canvas view.
#include "paint/canvas_clip.h"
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
    /* rectangle selection */ {RubberBand::frame, nullptr, nullptr, false},
    /* freehand selection */ {RubberBand::none, nullptr, nullptr, false},
    /* text */ {RubberBand::none, nullptr, nullptr, false},
    /* line */ {RubberBand::line, nullptr, nullptr, true},
    /* filled rectangle */ {RubberBand::frame, nullptr, nullptr, true},
    /* rectangle */ {RubberBand::frame, nullptr, nullptr, true},
    /* filled ellipse */ {RubberBand::ellipse, nullptr, nullptr, true},
    /* ellipse */ {RubberBand::ellipse, nullptr, nullptr, true},
    /* airbrush */ {RubberBand::none, nullptr, nullptr, true},
    /* brush */ {RubberBand::none, nullptr, nullptr, true},
    /* gradient rectangle */ {RubberBand::frame, nullptr, nullptr, true},
    /* fill */ {RubberBand::none, nullptr, nullptr, true},
    /* eraser */ {RubberBand::none, nullptr, nullptr, true},
    /* magnifier */ {RubberBand::none, nullptr, nullptr, true},
    /* revert: acts when chosen */ {RubberBand::none, nullptr, nullptr, false},
    /* restore brush */ {RubberBand::none, nullptr, nullptr, true},
    /* colour picker */ {RubberBand::none, nullptr, pick_colour, false},
    /* none */ {RubberBand::none, nullptr, nullptr, false},
};
