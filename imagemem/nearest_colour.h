// The one colour search of the program, shared by the interface colours,
// the palette remapping of pictures and the colour cube.
#pragma once
#include <cstdint>

// The index of count RGB triples with the smallest 3*dr^2 + 4*dg^2 + 2*db^2;
// the lowest index wins ties.
uint16_t nearest_colour(uint8_t r, uint8_t g, uint8_t b, const uint8_t* palette, uint16_t count);
