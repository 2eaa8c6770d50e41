// The New dialog: the picture's width and height (five-digit fields,
// digits only) and its number of colours (eight radio boxes, 2 to 256).
#pragma once
#include <cstdint>

struct NewPictureChoice {
    uint16_t width, height; // as typed, taken as 16-bit unsigned (65600 is 64)
    uint16_t depth;         // 1 to 8
};

// Shows the dialog with the configuration's new_width and new_depth and
// 256 colours chosen. False when cancelled or the window could not open.
bool new_dialog(NewPictureChoice* choice);

// Whether a side typed in the dialog is a size a new picture may have.
bool new_size_allowed(uint16_t side);
