// The seven line-width entries of the Extra menu.
#pragma once
#include <cstdint>

// The menu handler of all seven: index is the entry's position in the
// Extra menu. Sets the width and moves the check mark to the chosen entry
// (the other six are left enabled). Acts whether or not a picture is open.
void set_line_width(uint16_t index, uint16_t buttons);

// Marks the entry of the current width (after a reset, say).
void show_line_width_marks();
