// The Edit menu's filters of the floating selection: Smudge, Sharpen,
// Soften and Matrix. Each works on the selection image row by row, leaves
// it unchanged after "Error allocating memory", and ends by drawing the
// selection again.
#pragma once
#include <cstdint>

#include "abi/bitmap.h"

// What a filter works on. The caller runs a filter only while a picture is
// open and a selection floats.
struct FilterSubject {
    Bitmap** image;         // the selection image; null: the filter does nothing
    const uint8_t* palette; // the current palette: 256 red, green, blue triples
    uint16_t colours;       // the picture's 2^depth colours, those the colour cube chooses
    void (*redraw)();       // draws the changed selection image at its place, framed
};

// A new image in which every pixel takes, by chance, its own colour or
// that of its left, upper or upper-left neighbour in the old one.
void smudge_selection(const FilterSubject& subject);
// Each row along x: every component pushed away from its neighbours'.
void sharpen_selection(const FilterSubject& subject);
// Each row along x: every component drawn towards its neighbours'.
void soften_selection(const FilterSubject& subject);
// Blocks of N x N pixels of their average colour, N from the "Maxtrix
// size" dialog; a partial block at the right or bottom edge keeps its
// pixels.
void matrix_selection(const FilterSubject& subject);
