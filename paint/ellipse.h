// The ellipse family: the ellipse inscribed in a rectangle (x1, y1) to
// (x2, y2), ordered top left first, walked with an integer midpoint method
// in doubled coordinates. Each member hides the pointer for its work.
#pragma once
#include <cstdint>

#include "screen/events.h"

// The rubber band: inverts the ellipse's pixels, so a second identical
// call restores the screen. Pixels on the axes are inverted once, not once
// per mirror image.
void xor_ellipse(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// Vertical spans between mirrored points, kept inside the canvas.
void fill_ellipse(const Rect& canvas, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour);

// An outline `width` pixels thick, growing from the curve toward the centre.
void thick_ellipse(const Rect& canvas, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t colour,
                   uint16_t width);
