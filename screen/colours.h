// The interface colours: the palette entries nearest to white, black and
// three greys, kept by the screen driver, chosen at start-up and after
// every palette change.
#pragma once
#include <cstdint>

// The one colour search of the program: the index of count RGB triples
// with the smallest 3*dr^2 + 4*dg^2 + 2*db^2; the lowest index wins ties.
uint16_t nearest_colour(uint8_t r, uint8_t g, uint8_t b, const uint8_t* palette, uint16_t count);

// Sets the driver's white, black, grey, light grey and dark grey from a
// palette of 256 triples.
void choose_ui_colours(const uint8_t* palette);

// After a palette change: new interface colours, the screen cleared to
// light grey, the palette loaded, then the redraw hook (the menu bar and
// the desktop's controls, which live above this layer).
void refresh_ui_colours(const uint8_t* palette);
void set_ui_redraw_hook(void (*redraw)());
