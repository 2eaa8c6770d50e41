// The "Grid" and "Grid setup" entries of the Extra menu. The caller runs
// them only while a picture is open.
#pragma once
#include <cstdint>

// Flips the grid; the "Grid" entry is checked while it is on.
void toggle_grid(uint16_t index, uint16_t buttons);

// The "Set grid size" dialog: the two spacings in numeric fields and "Ok".
// On "Ok" each field is read as an unsigned number, above 32 taken as 32
// and 0 as 1. A dialog that cannot be opened beeps and changes nothing.
void set_grid_size(uint16_t index, uint16_t buttons);
