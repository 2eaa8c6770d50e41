// Icon buttons: a one-bit icon drawn flat or on a 3-D face, with an
// optional action run when it is pressed.
#pragma once
#include <cstdint>

#include "ui/controls.h"

// Appends and draws; returns the result of the draw.
bool add_icon_button(WindowRecord& window, IconButton& record, int16_t x, int16_t y, const uint8_t* icon,
                     uint8_t selected, IconAction action, uint16_t enabled, uint16_t flat);
// Flat icons are drawn plain, inverted when selected or shown disabled;
// others raised, or pressed when selected. False (after a beep) when the
// rendering could not be made.
bool draw_icon_button(const IconButton& record);
// 0 when the pointer is outside the button. Otherwise shows the press
// until release (only when enabled) and returns the action's result, or 1
// when there is no action or the button is disabled.
uint16_t press_icon_button(IconButton& record);
