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
