// Points and rectangles of 16-bit coordinates, on the screen and in
// pictures alike.
#pragma once
#include <cstdint>

struct Point {
    int16_t x, y;
};

// Hit tests treat right and bottom as exclusive; drawing calls treat the
// same numbers as inclusive corners.
struct Rect {
    int16_t left, top, right, bottom;
};

// The pixels across and down a rectangle taken with inclusive corners.
inline uint16_t rect_width(const Rect& r) { return static_cast<uint16_t>(r.right - r.left + 1); }
inline uint16_t rect_height(const Rect& r) { return static_cast<uint16_t>(r.bottom - r.top + 1); }
