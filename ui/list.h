// Lists of fixed-width text items, 10 pixels a row. Items are count
// NUL-terminated strings, width + 1 bytes apart.
#pragma once
#include <cstdint>

#include "ui/controls.h"

void add_list(WindowRecord& window, List& record, int16_t x, int16_t y, int16_t width, int16_t rows,
              int16_t count, int16_t first, const char* items);
void draw_list(const List& record);
// A press on a row with an item highlights it until release and copies
// the item into out (width + 1 bytes); true then. Anything else changes
// nothing.
bool click_list(const List& record, char* out);
