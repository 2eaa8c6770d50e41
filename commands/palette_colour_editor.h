// The "Edit fill" dialog: red, green and blue sliders for one palette
// entry, previewed on the screen through the hardware palette.
#pragma once
#include <cstdint>

// Edits entry index of the palette (256 triples). Every slider move loads
// the three values into the hardware entry; "Ok" stores them in the
// palette, "Cancel" leaves it. On leaving, the hardware entry is loaded
// from the palette again. True for "Ok"; a dialog that cannot be opened
// beeps and returns false.
bool edit_colour(uint8_t* palette, uint16_t index);
