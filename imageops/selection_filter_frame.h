// The frame that Sharpen, Soften and Matrix share: they compute colours
// and turn them back into palette indices through the colour cube.
#pragma once
#include <cstdint>
#include <functional>

#include "abi/bitmap.h"
#include "imageops/colour_cube.h"
#include "imageops/selection_filter.h"

// The work memory of a pass over an image W pixels wide.
struct ColourWork {
    Bitmap* image;
    const uint8_t* palette; // 256 red, green, blue triples
    uint8_t* row;           // W bytes: the output row
    uint16_t* sums;         // 3 x W red, green, blue sums when asked for, else null
};

using ColourPass = std::function<void(const ColourWork&)>;

// Allocates the work memory, builds the colour cube ("Ordering palette")
// unless it exists, runs the pass shown as busy, frees the work memory and
// redraws the selection. When memory or the cube cannot be had: no_memory,
// everything released, nothing changed. Done at once without a selection
// image.
ImageOpStatus run_colour_filter(const FilterSubject& subject, bool with_sums, const ColourPass& pass);

// The cube's palette index of a colour; the cube must exist.
inline uint8_t cube_index(uint8_t red, uint8_t green, uint8_t blue) {
    return colour_cube[colour_cube_cell(red, green, blue)];
}
