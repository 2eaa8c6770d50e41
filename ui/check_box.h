// Check boxes, also used in groups as radio buttons (the dialog clears the
// old choice and sets the new one).
#pragma once
#include <cstdint>

#include "ui/controls.h"

void add_check_box(WindowRecord& window, CheckBox& record, int16_t x, int16_t y, const char* label,
                   uint8_t checked, uint16_t enabled);
void draw_check_box(const CheckBox& record);
// When the pointer is inside the box or its label: shows the box sunken
// until release, then draws it again. The checked state is the dialog's.
void press_check_box(const CheckBox& record);
