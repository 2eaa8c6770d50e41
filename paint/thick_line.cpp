#include "paint/thick_line.h"

#include <cstdlib>
#include <utility>

#include "paint/canvas_clip.h"

namespace {

// The walk along the major axis; `across` plots the run at (major, minor).
template <typename Run>
void walk(int major1, int minor1, int major2, int minor2, Run across) {
    const int major_length = std::abs(major2 - major1);
    const int minor_length = std::abs(minor2 - minor1);
    const int minor_step = minor2 >= minor1 ? 1 : -1;
    int minor = minor1;
    int error = 0;
    for (int major = major1; major <= major2; ++major) {
        // A line of one point has no length to step over.
        if (major_length > 0 && error >= major_length) {
            error -= major_length;
            minor += minor_step;
        }
        across(major, minor);
        error += minor_length;
    }
}

void draw_line_runs(const Rect& canvas, int x1, int y1, int x2, int y2, uint16_t colour, int half) {
    const int adx = std::abs(x2 - x1), ady = std::abs(y2 - y1);
    if (adx >= ady) {
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        walk(x1, y1, x2, y2, [&](int x, int y) {
            for (int i = -half; i <= half; ++i) put_canvas_pixel(canvas, x, y + i, colour);
        });
    } else {
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        walk(y1, x1, y2, x2, [&](int y, int x) {
            for (int i = -half; i <= half; ++i) put_canvas_pixel(canvas, x + i, y, colour);
        });
    }
}

} // namespace

void thick_line(const Rect& canvas, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour,
                uint16_t width) {
    HiddenPointer hidden;
    draw_line_runs(canvas, x1, y1, x2, y2, colour, width / 2);
}

void thick_frame(const Rect& canvas, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour,
                 uint16_t width) {
    HiddenPointer hidden;
    const int e = (width + 1) / 2 - 1;
    const int half = width / 2;
    draw_line_runs(canvas, x1 - e, y1, x2 + e, y1, colour, half);
    draw_line_runs(canvas, x1 - e, y2, x2 + e, y2, colour, half);
    draw_line_runs(canvas, x1, y1 + e, x1, y2 - e, colour, half);
    draw_line_runs(canvas, x2, y1 + e, x2, y2 - e, colour, half);
}
