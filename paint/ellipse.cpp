#include "paint/ellipse.h"

#include <algorithm>

#include "paint/canvas_clip.h"
#include "paint/ellipse_walk.h"

namespace {

struct Centre {
    int x, y;
};

Centre centre_of(int x1, int y1, int x2, int y2) { return {(x1 + x2) >> 1, (y1 + y2) >> 1}; }

// Radii of the rubber band and the fill: half the size, at least 1.
int band_radius(int low, int high) { return std::max((high - low + 1) >> 1, 1); }

// Radius of the thick outline: a sum below 4 gives 1.
int outline_radius(int low, int high, int width) {
    const int sum = high - low + width;
    return sum < 4 ? 1 : sum >> 1;
}

void invert_pixel(int x, int y) {
    const auto sx = static_cast<int16_t>(x), sy = static_cast<int16_t>(y);
    screen_driver.put_pixel(sx, sy, static_cast<uint16_t>(~screen_driver.get_pixel(sx, sy)));
}

void draw_span(const Rect& canvas, int x, int top, int bottom, uint16_t colour) {
    x = std::clamp<int>(x, canvas.left, canvas.right);
    top = std::max<int>(top, canvas.top);
    bottom = std::min<int>(bottom, canvas.bottom);
    if (top > bottom) return;
    screen_driver.draw_line(static_cast<int16_t>(x), static_cast<int16_t>(top), static_cast<int16_t>(x),
                            static_cast<int16_t>(bottom), colour);
}

} // namespace

void xor_ellipse(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    HiddenPointer hidden;
    const Centre c = centre_of(x1, y1, x2, y2);
    walk_ellipse(band_radius(x1, x2), band_radius(y1, y2), [&](int ox, int oy, EllipseRegion) {
        invert_pixel(c.x + ox, c.y + oy);
        if (ox != 0) invert_pixel(c.x - ox, c.y + oy);
        if (oy != 0) invert_pixel(c.x + ox, c.y - oy);
        if (ox != 0 && oy != 0) invert_pixel(c.x - ox, c.y - oy);
    });
}

void fill_ellipse(const Rect& canvas, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour) {
    HiddenPointer hidden;
    const Centre c = centre_of(x1, y1, x2, y2);
    walk_ellipse(band_radius(x1, x2), band_radius(y1, y2), [&](int ox, int oy, EllipseRegion) {
        draw_span(canvas, c.x - ox, c.y - oy, c.y + oy, colour);
        draw_span(canvas, c.x + ox, c.y - oy, c.y + oy, colour);
    });
}

void thick_ellipse(const Rect& canvas, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour,
                   uint16_t width) {
    HiddenPointer hidden;
    const Centre c = centre_of(x1, y1, x2, y2);
    const int rx = outline_radius(x1, x2, width), ry = outline_radius(y1, y2, width);
    walk_ellipse(rx, ry, [&](int ox, int oy, EllipseRegion region) {
        const bool flat = region == EllipseRegion::flat;
        for (int i = 0; i < width; ++i) {
            const int in_x = flat ? 0 : i, in_y = flat ? i : 0;
            put_canvas_pixel(canvas, c.x + ox - in_x, c.y + oy - in_y, colour);
            put_canvas_pixel(canvas, c.x - ox + in_x, c.y + oy - in_y, colour);
            put_canvas_pixel(canvas, c.x + ox - in_x, c.y - oy + in_y, colour);
            put_canvas_pixel(canvas, c.x - ox + in_x, c.y - oy + in_y, colour);
        }
    });
}
