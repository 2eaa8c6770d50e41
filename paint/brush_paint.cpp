#include "paint/brush_paint.h"

#include <cstdlib>

#include "paint/canvas_clip.h"

void brush_stamp(const Rect& canvas, int16_t x, int16_t y, const Brush& brush, uint16_t colour) {
    const int width = brush_width(brush), height = brush_height(brush);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            if (brush_pixel(brush, column, row)) put_canvas_pixel(canvas, x + column, y + row, colour);
}

void brush_stroke(const Rect& canvas, Point from, Point to, const Brush& brush, uint16_t colour) {
    const int dx = to.x - from.x, dy = to.y - from.y;
    const int adx = std::abs(dx), ady = std::abs(dy);
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    const bool x_major = adx >= ady;
    const int major = x_major ? adx : ady, minor = x_major ? ady : adx;
    int x = from.x, y = from.y;
    int error = major / 2;
    for (int step = 0; step < major; ++step) {
        error += minor;
        const bool minor_steps = error > major;
        if (minor_steps) error -= major;
        if (x_major) {
            x += sx;
            if (minor_steps) y += sy;
        } else {
            y += sy;
            if (minor_steps) x += sx;
        }
        brush_stamp(canvas, static_cast<int16_t>(x), static_cast<int16_t>(y), brush, colour);
    }
}

Rect brush_bounds(const Rect& canvas, const Brush& brush) {
    return {canvas.left, canvas.top, static_cast<int16_t>(canvas.right - (brush_width(brush) - 1)),
            static_cast<int16_t>(canvas.bottom - (brush_height(brush) - 1))};
}

void paint_with_brush(const ToolPress& press, const Brush& brush, const DrawingColours& colours) {
    const Rect bounds = brush_bounds(press.canvas, brush);
    const uint16_t colour = pressed_colour(colours, press.buttons);
    HiddenPointer hidden;
    follow_drag_steps(press, bounds, [&](Point from, Point to) {
        if (same_point(to, from))
            brush_stamp(press.canvas, from.x, from.y, brush, colour);
        else
            brush_stroke(press.canvas, from, to, brush, colour);
    });
}
