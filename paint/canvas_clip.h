// Drawing confined to the canvas window rectangle, whose four edges are
// inclusive, and the pointer hidden for the length of a shape.
#pragma once
#include <cstdint>

#include "screen/events.h"
#include "screen/screen_driver.h"

inline bool inside_canvas(const Rect& canvas, int x, int y) {
    return canvas.left <= x && x <= canvas.right && canvas.top <= y && y <= canvas.bottom;
}

// put_pixel only inside the canvas.
inline void put_canvas_pixel(const Rect& canvas, int x, int y, uint16_t colour) {
    if (inside_canvas(canvas, x, y))
        screen_driver.put_pixel(static_cast<int16_t>(x), static_cast<int16_t>(y), colour);
}

// Raises each coordinate to the left or top edge and lowers it to the right
// or bottom edge.
inline void clamp_into(Point& point, const Rect& bounds) {
    if (point.x < bounds.left) point.x = bounds.left;
    if (point.x > bounds.right) point.x = bounds.right;
    if (point.y < bounds.top) point.y = bounds.top;
    if (point.y > bounds.bottom) point.y = bounds.bottom;
}

inline bool same_point(Point a, Point b) { return a.x == b.x && a.y == b.y; }

// Hides the pointer while it lives.
class HiddenPointer {
public:
    HiddenPointer() { screen_driver.hide_pointer(); }
    ~HiddenPointer() { screen_driver.show_pointer(); }
    HiddenPointer(const HiddenPointer&) = delete;
    HiddenPointer& operator=(const HiddenPointer&) = delete;
};
