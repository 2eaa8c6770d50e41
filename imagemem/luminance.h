// The brightness of a colour as the program weighs it: the palette sort of
// opened pictures, the marks of the colour swatches, and printing.
#pragma once
#include <cstdint>

// R*30/100 + G*59/100 + B*11/100, each term truncated on its own; 0 to 254.
inline uint16_t luminance(const uint8_t* rgb) {
    return static_cast<uint16_t>(rgb[0] * 30 / 100 + rgb[1] * 59 / 100 + rgb[2] * 11 / 100);
}
