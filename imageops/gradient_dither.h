// The 8 x 8 ordered-dither matrix, values 0 to 63, indexed by the pixel's
// column and then its row.
#pragma once
#include <cstdint>

uint8_t dither_threshold(int x, int y);
