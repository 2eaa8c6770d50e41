// The Edit menu's filters of the floating selection: Smudge, Sharpen,
// Soften and Matrix. Each works on the selection image row by row, leaves
// it unchanged when memory runs short (no_memory), and when done ends by
// drawing the selection again. Without a selection image they are done.
#pragma once
#include <cstdint>

#include "abi/bitmap.h"
#include "imageops/work_signs.h"

// What a filter works on. The caller runs a filter only while a picture is
// open and a selection floats.
struct FilterSubject {
    Bitmap** image;         // the selection image; null: the filter does nothing
    const uint8_t* palette; // the current palette: 256 red, green, blue triples
    uint16_t colours;       // the picture's 2^depth colours, those the colour cube chooses
    void (*redraw)();       // draws the changed selection image at its place, framed
    const WorkSigns* signs; // how the work is shown
};

// A new image in which every pixel takes, by chance, its own colour or
// that of its left, upper or upper-left neighbour in the old one.
ImageOpStatus smudge_selection_image(const FilterSubject& subject);
// Each row along x: every component pushed away from its neighbours'.
ImageOpStatus sharpen_selection_image(const FilterSubject& subject);
// Each row along x: every component drawn towards its neighbours'.
ImageOpStatus soften_selection_image(const FilterSubject& subject);
// Blocks of n x n pixels of their average colour; a partial block at the
// right or bottom edge keeps its pixels.
ImageOpStatus matrix_selection_image(const FilterSubject& subject, uint16_t n);
