// The "Set brush" entry of the Extra menu: the "Set brush shape" dialog,
// in which the eight shapes are picked and edited on a working copy of the
// program's set.
#pragma once
#include <cstdint>

// "Ok" keeps the working set and makes the edited brush current; "Cancel"
// changes nothing; "Load" and "Save" go through the brush files. Without
// memory for the working set "Error allocating memory" is shown; a dialog
// that cannot be opened beeps.
void brush_editor(uint16_t index, uint16_t buttons);
