// File > Print: the dialog that chooses the printer type and the number of
// copies, and the print job it runs on "Ok".
#pragma once
#include <cstdint>

// The menu handler; does nothing unless a picture is open.
void print_command(uint16_t menu, uint16_t entry);

// The copies typed: 0 (or nothing) becomes 1, above 99 becomes 99.
uint16_t copies_from(uint32_t typed);
