// Grid snapping, the constraint keys, clamping and the line inset.
#include <cstdlib>

#include "imageops/grid_settings.h"
#include "imageops/line_width.h"
#include "paint/canvas_clip.h"
#include "paint/tool_dispatch.h"
#include "document/document.h"
#include "platform/bios_keyboard.h"

namespace {

// The grid line nearest to p (a tie goes to the upper one, a negative
// result to the upper one); `fits` says whether a result may be kept.
template <typename Fits>
int32_t snap_axis(int32_t p, int32_t step, Fits fits) {
    const int32_t f = p / step * step;
    const int32_t g = f + step;
    int32_t r = std::abs(f - p) < std::abs(g - p) ? f : g;
    if (r < 0) r = g;
    return fits(r) ? r : f;
}

int sign_of(int v) { return v < 0 ? -1 : 1; }

} // namespace

void snap_to_grid(Point& point) {
    if (!grid_settings.on || picture == nullptr) return;
    const CanvasPlace& c = canvas_place;
    const int32_t px = point.x - c.origin.x + c.h;
    const int32_t py = point.y - c.origin.y + c.v;
    const int32_t width = picture->width, height = picture->height;
    const int32_t sx = snap_axis(px, grid_settings.horizontal, [&](int32_t r) { return r < width; });
    const int32_t sy = snap_axis(py, grid_settings.vertical, [&](int32_t r) { return r <= height; });
    point.x = static_cast<int16_t>(sx + c.origin.x - c.h);
    point.y = static_cast<int16_t>(sy + c.origin.y - c.v);
}

void constrain_diagonal(Point start, Point& point) {
    if ((bios_shift_flags() & shift_alt) == 0) return;
    const int dx = point.x - start.x, dy = point.y - start.y;
    if (std::abs(dx) > std::abs(dy)) {
        point.y = static_cast<int16_t>(start.y + std::abs(dx) * sign_of(dy));
    } else {
        point.x = static_cast<int16_t>(start.x + std::abs(dy) * sign_of(dx));
    }
}

void constrain_axis(Point start, Point& point) {
    const uint8_t flags = bios_shift_flags();
    if ((flags & shift_left) != 0)
        point.y = start.y;
    else if ((flags & shift_right) != 0)
        point.x = start.x;
    else
        constrain_diagonal(start, point);
}

void clamp_to_rect(Point& point, const Rect& rect) { clamp_into(point, rect); }

void inset_for_line(Rect& bounds) {
    int a = (line_width + 1) / 2;
    if (a < 1) a = 1;
    const Rect& w = canvas_place.window;
    bounds = {static_cast<int16_t>(w.left + a - 1), static_cast<int16_t>(w.top + a - 1),
              static_cast<int16_t>(w.right - a + 1), static_cast<int16_t>(w.bottom - a + 1)};
}
