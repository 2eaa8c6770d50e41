// The "Set palette" command's "Edit colour" dialog: the picture's colours
// as swatches, choosing the drawing colours with the mouse, editing one
// colour, and loading and saving palette files.
#pragma once
#include <cstdint>

// What the editor works on: the current palette and the drawing colours.
struct PaletteSubject {
    uint8_t* palette;      // 256 red, green, blue triples
    uint16_t colour_count; // the picture's 2^depth
    uint16_t* left;        // the left-button colour
    uint16_t* right;       // the right-button colour
};

// Works on a copy of the palette. "Ok" releases the colour cube, copies the
// working palette into the current one and keeps the drawing colours
// chosen; "Cancel" puts the drawing colours back. Either way the hardware
// palette is loaded from the current palette at the end, which undoes
// every preview after "Cancel". True when "Ok" replaced the palette; false
// for "Cancel", a dialog that could not be opened (a beep) or no memory
// for the copy ("Error allocating memory").
bool edit_palette(const PaletteSubject& subject);
