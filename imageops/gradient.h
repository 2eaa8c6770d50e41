// Gradients: a two-colour ordered dither from the right-button colour to
// the left-button colour across a rectangle, following a ramp of levels.
#pragma once
#include <cstdint>
#include <vector>

#include "abi/bitmap.h"

struct GradientSettings {
    uint16_t angle;   // 0 left to right, 90 top to bottom, 180 right to left, 270 bottom to top
    uint16_t minimum; // 0 to 255
    uint16_t maximum; // 1 to 256, above minimum
};

extern GradientSettings gradient_settings;

// The picture set-up: angle 0, range 0 to 256.
void gradient_reset();

// The levels along the ramp, one per column (0 and 180 degrees) or row
// (90 and 270), stepped in double precision from the minimum up or from
// the maximum down; a level of 256 is held at 255.
std::vector<uint8_t> gradient_ramp(const GradientSettings& settings, uint16_t length);

// The gradient image of width x height pixels, depth 8, in image memory: a
// pixel is the left colour where the dither threshold is below its level
// div 4, else the right colour. Null when a size is 0 or there is no memory
// (the caller reports it).
Bitmap* make_gradient(uint16_t width, uint16_t height, const GradientSettings& settings, uint16_t left_colour,
                      uint16_t right_colour);

// The dialog's correction of the two typed numbers, in order: a minimum
// not below the maximum becomes maximum - 1, then a maximum not above it
// becomes minimum + 1, a maximum above 256 becomes 256, and a minimum not
// below that becomes maximum - 1. A maximum of 0 is first taken as 1.
void correct_gradient_range(uint32_t& minimum, uint32_t& maximum);
