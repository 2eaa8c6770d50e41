// The mouse side of a dialog loop that acts on presses.
#pragma once
#include <cstdint>

#include "ui/controls.h"

struct DialogPress {
    Point at;
    uint16_t buttons; // mouse buttons down (bit 0 left), never 0
    uint16_t bits;    // hit_test's kinds under the point
    Button* button;   // find_button's button under the point, already pressed; or null
};

// Handles keys (dialog_keys) and waits until a mouse button is down, then
// hit-tests the point; a button found there has been through press_button,
// so the caller only acts on it.
DialogPress next_dialog_press(WindowRecord& window);
