// The swatches of the palette editor: one 9 x 9 square per colour of the
// picture, 32 to a row, the drawing colours marked "F" (left button), "B"
// (right button) or "*" (both).
#pragma once
#include <cstdint>

#include "screen/events.h"

struct SwatchGrid {
    Rect frame;             // the dialog's frame rectangle
    uint16_t count;         // colours shown: 2^depth
    const uint8_t* palette; // the working palette, for the markers' contrast
    const uint16_t* left;   // the drawing colours
    const uint16_t* right;
};

// Swatch i's corners, both inclusive (the hit test treats the right and
// bottom edges as outside).
Rect swatch_rect(const SwatchGrid& grid, uint16_t index);

// The first swatch containing the point, or -1.
int swatch_at(const SwatchGrid& grid, Point point);

// Fills swatch i with colour i, outlines it one pixel outside in black and
// draws its marker, if any: ANDed dark on a swatch of luminance above 128,
// light (complemented and ORed) otherwise.
void draw_swatch(const SwatchGrid& grid, uint16_t index);
void draw_swatches(const SwatchGrid& grid);
