// Opening the display at start-up.
#pragma once
#include <cstdint>

// Opens the driver with the pointer confined to (0, 0, width - 8,
// height - 8), fills the palette (256 triples) with a grey ramp, chooses
// the interface colours, loads the palette, removes the key hook, runs the
// desktop hook, clears the screen to grey and shows the arrow. False when
// the driver reports no mouse; otherwise *processor receives its number.
bool open_display(uint8_t* palette, uint16_t* processor);

// Called by open_display to make the desktop window (a layer above this).
void set_desktop_hook(void (*make_desktop)());
