// The " Colour" menu: 256 swatches in 8 columns over a background image;
// the swatches of the two drawing colours carry "F", "B" or "*".
#pragma once
#include <cstdint>

#include "ui/menu.h"

constexpr uint16_t colour_menu_entries = 256;

extern Menu colour_menu;

// Makes the cells (an 8 x 8 image of colour i each, the swatch bytes from
// the palette of 256 triples) and the 72 x 288 background. `choose` is
// every entry's handler; the marks read the two drawing colours through
// the pointers whenever the menu is drawn. Without memory for the
// background every cell is drawn on its own.
void build_colour_menu(const uint8_t* palette, MenuHandler choose, const uint16_t* left_colour,
                       const uint16_t* right_colour);
// After a palette change: the swatch bytes from the palette.
void update_colour_cells(const uint8_t* palette);
// Zeroes every cell's marked flag.
void clear_colour_marks();
// Shows the first `count` colours (2^depth of the picture), at most 256.
void limit_colour_menu(uint16_t count);
