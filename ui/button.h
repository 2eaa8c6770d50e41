// Push buttons: a label on a raised face with a cut-corner black outline.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "ui/controls.h"

// The rectangle of a button with the label at (x, y): 8 pixels a
// character plus 17, 16 pixels high (corners inclusive).
void button_rect(Rect& rect, const char* label, int16_t x, int16_t y);

// The caller fills record.rect first, usually with button_rect.
void add_button(WindowRecord& window, Button& record, const char* label, uint16_t enabled);
void draw_button(const Button& record);

struct ButtonLabel {
    Button& button;
    uint16_t label; // message slot
};
// A dialog's buttons side by side along the bottom of its frame, enabled:
// the first at (left + 8, bottom - 23), each next one 8 pixels after the
// one before.
void add_button_row(WindowRecord& window, const Rect& frame, std::initializer_list<ButtonLabel> buttons);
// Shows the press until the mouse button is released. A null record, a
// record of another kind or a disabled button beeps instead.
void press_button(Button* record);
