// Lines of odd width and rectangle outlines made of them, clipped to the
// canvas window rectangle, drawn with the pointer hidden.
#pragma once
#include <cstdint>

#include "screen/events.h"

// A line whose every point is a run of `width` pixels (width / 2 each side)
// across the line: vertical runs for shallow lines, horizontal for steep.
// A line of one point is that point.
void thick_line(const Rect& canvas, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour,
                uint16_t width);

// The outline of the rectangle: top and bottom lengthened by half the width
// so the corners close, left and right shortened by as much.
void thick_frame(const Rect& canvas, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour,
                 uint16_t width);
