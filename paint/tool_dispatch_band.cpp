// The rubber-band drag: an XOR frame, line or ellipse from the press to
// the pointer, redrawn only when the pointer moves.
#include "imageops/line_width.h"
#include "paint/canvas_clip.h"
#include "paint/ellipse.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "screen/coordinate.h"

namespace {

void draw_band(RubberBand band, Point a, Point b) {
    if (band == RubberBand::line) {
        const HiddenPointer hidden;
        screen_driver.xor_line(a.x, a.y, b.x, b.y);
        return;
    }
    if (a.x == b.x || a.y == b.y) return;
    const int16_t x1 = a.x < b.x ? a.x : b.x, x2 = a.x < b.x ? b.x : a.x;
    const int16_t y1 = a.y < b.y ? a.y : b.y, y2 = a.y < b.y ? b.y : a.y;
    if (band == RubberBand::ellipse) {
        xor_ellipse(x1, y1, x2, y2);
        return;
    }
    const HiddenPointer hidden;
    screen_driver.xor_frame(x1, y1, x2, y2);
}

void settle(const ToolPress& press, const Rect& bounds, Point& point) {
    snap_to_grid(point);
    follow_drag(press, bounds, point);
}

} // namespace

Rect rubber_band_bounds(RubberBand band, uint16_t tool) {
    const Rect& w = canvas_place.window;
    if (band == RubberBand::ellipse) {
        int e = (line_width + 1) / 2;
        if (e < 1) e = 1;
        return {at(w.left + e - 1), at(w.top + e), at(w.right - e + 1), at(w.bottom - e + 1)};
    }
    if (band == RubberBand::line || tool == tool_rectangle_selection) return w;
    Rect bounds{};
    inset_for_line(bounds);
    return bounds;
}

Point drag_rubber_band(RubberBand band, ToolPress& press, const Rect& bounds) {
    press.constrain = band == RubberBand::line ? constrain_axis : constrain_diagonal;
    clamp_to_rect(press.start, bounds);
    Point point = press.start;
    uint16_t held = get_event(point);
    while (held != 0) {
        settle(press, bounds, point);
        const Point shown = point;
        draw_band(band, press.start, shown);
        do {
            held = get_event(point);
            settle(press, bounds, point);
        } while (held != 0 && same_point(point, shown));
        draw_band(band, press.start, shown);
    }
    settle(press, bounds, point);
    return point;
}
