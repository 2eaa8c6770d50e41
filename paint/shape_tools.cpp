#include "paint/shape_tools.h"

#include <algorithm>

#include "paint/canvas_clip.h"
#include "paint/ellipse.h"
#include "paint/thick_line.h"

void draw_line_tool(const Rect& canvas, Point from, Point to, const DrawingColours& colours, uint16_t buttons,
                    uint16_t line_width) {
    thick_line(canvas, from.x, from.y, to.x, to.y, pressed_colour(colours, buttons),
               std::max<uint16_t>(line_width, 1));
}

void draw_rectangle_tool(const Rect& canvas, const Rect& corners, bool filled, const DrawingColours& colours,
                         uint16_t buttons, uint16_t line_width) {
    if (filled) {
        HiddenPointer hidden;
        screen_driver.fill_rect(corners.left, corners.top, corners.right, corners.bottom, colours.left);
    }
    if (line_width != 0)
        thick_frame(canvas, corners.left, corners.top, corners.right, corners.bottom,
                    pressed_colour(colours, buttons), line_width);
}

void draw_ellipse_tool(const Rect& canvas, const Rect& corners, bool filled, const DrawingColours& colours,
                       uint16_t buttons, uint16_t line_width) {
    if (filled) fill_ellipse(canvas, corners.left, corners.top, corners.right, corners.bottom, colours.left);
    if (line_width != 0)
        thick_ellipse(canvas, corners.left, corners.top, corners.right, corners.bottom,
                      pressed_colour(colours, buttons), line_width);
}
