#include "paint/drawing_tools.h"

#include "imageops/gradient.h"
#include "imageops/line_width.h"
#include "paint/airbrush.h"
#include "paint/brush_paint.h"
#include "paint/brush_set.h"
#include "paint/eraser.h"
#include "paint/flood_fill.h"
#include "paint/gradient_rect.h"
#include "paint/restore_brush.h"
#include "paint/shape_tools.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "ui/message_box.h"

namespace {

ToolPress with_axis_constraint(const ToolPress& press) {
    ToolPress constrained = press;
    constrained.constrain = constrain_axis;
    return constrained;
}

void report(uint16_t error) {
    if (error != 0) error_box(error);
}

} // namespace

void finish_line(const ToolPress& press, const Rect& span) {
    draw_line_tool(press.canvas, {span.left, span.top}, {span.right, span.bottom}, drawing_colours,
                   press.buttons, line_width);
}

void finish_filled_rectangle(const ToolPress& press, const Rect& span) {
    draw_rectangle_tool(press.canvas, span, true, drawing_colours, press.buttons, line_width);
}

void finish_rectangle(const ToolPress& press, const Rect& span) {
    draw_rectangle_tool(press.canvas, span, false, drawing_colours, press.buttons, line_width);
}

void finish_filled_ellipse(const ToolPress& press, const Rect& span) {
    draw_ellipse_tool(press.canvas, span, true, drawing_colours, press.buttons, line_width);
}

void finish_ellipse(const ToolPress& press, const Rect& span) {
    draw_ellipse_tool(press.canvas, span, false, drawing_colours, press.buttons, line_width);
}

void finish_gradient_rect(const ToolPress& press, const Rect& span) {
    const bool ctrl = (bios_shift_flags() & shift_ctrl) != 0;
    report(draw_gradient_rect(press.canvas, span, gradient_settings, drawing_colours, press.buttons,
                              line_width, ctrl));
}

void run_airbrush(const ToolPress& press) {
    spray_airbrush(press, drawing_colours, configured_airbrush(line_width));
}

void run_brush(const ToolPress& press) {
    paint_with_brush(with_axis_constraint(press), current_brush_shape(), drawing_colours);
}

// Without memory for its stack the fill does nothing, silently.
void run_fill(const ToolPress& press) { fill_tool(press, drawing_colours); }

void run_eraser(const ToolPress& press) { erase(with_axis_constraint(press), drawing_colours); }

void run_restore_brush(const ToolPress& press) {
    if (picture == nullptr) return;
    const PictureOffset offset = {canvas_place.h - canvas_place.origin.x,
                                  canvas_place.v - canvas_place.origin.y};
    report(restore_with_brush(with_axis_constraint(press), current_brush_shape(), picture, offset));
}
