// The outline width of the shape tools, chosen from seven menu entries
// from "No line" to "11 pt line".
#pragma once
#include <cstdint>

constexpr uint16_t line_width_entry_count = 7;

// Width of each entry, in menu order: 0, 1, 3, 5, 7, 9, 11.
extern const uint16_t line_width_table[line_width_entry_count];

extern uint16_t line_width;

// After every New and Open: 1 ("1 pt line").
void line_width_reset();

// The entry's position in its group; false (nothing changed) for a
// position outside the seven.
bool line_width_choose(uint16_t entry);

// The entry that shows the current width (the one to check).
uint16_t line_width_entry();
