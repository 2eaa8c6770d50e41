// The interface colours: the palette entries nearest to white, black and
// three greys, kept by the screen driver, chosen at start-up and after
// every palette change.
#pragma once
#include <cstdint>

// Sets the driver's white, black, grey, light grey and dark grey from a
// palette of 256 triples.
void choose_ui_colours(const uint8_t* palette);

// After a palette change: new interface colours, the screen cleared to
// light grey, the palette loaded, then the redraw hook (the menu bar and
// the desktop's controls, which live above this layer).
void refresh_ui_colours(const uint8_t* palette);
void set_ui_redraw_hook(void (*redraw)());
