// The colour cube: 4096 palette indices, one per colour of 4 bits a
// component, so that filters turn RGB values into palette indices without
// searching the palette. Built on demand, dropped whenever the palette may
// have changed (the palette editor's "Ok", Close, unloading the format
// modules).
#pragma once
#include <cstdint>

#include "imageops/work_signs.h"

constexpr uint16_t colour_cube_size = 4096;

// The cube, or null while it is absent. Cell r4 + 16*g4 + 256*b4 holds the
// nearest of the palette's colours to (16*r4, 16*g4, 16*b4), the low
// corner of the cell's range.
extern uint8_t* colour_cube;

// The cell of a colour with 8-bit components.
inline uint16_t colour_cube_cell(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint16_t>((r >> 4) + ((g >> 4) << 4) + ((b >> 4) << 8));
}

// Builds the cube from the first count colours of the palette (the open
// picture's 2^depth) unless it exists, with the progress box "Ordering
// palette" of the signs (Esc does not stop it). True when the cube exists
// afterwards; false, with no cube, when memory is short.
bool order_palette(const uint8_t* palette, uint16_t count, const WorkSigns& signs);

// Frees the cube; it is absent afterwards.
void release_colour_cube();
