// Single-line edit fields over the caller's text buffer, with a caret and
// an optional key filter.
#pragma once
#include <cstdint>

#include "screen/keys.h"
#include "ui/controls.h"

// Caret 0, no focus; draws the field.
void add_edit_field(WindowRecord& window, EditField& record, int16_t x, int16_t y, int16_t capacity,
                    char* text, KeyFilter filter, uint16_t enabled);
// The text in a white framed box; the caret while the field is enabled and
// has the focus.
void draw_edit_field(const EditField& record);
// Gives the focus when the pointer is inside the frame.
void focus_edit_field(EditField& record);
// The caret column for a click at x inside the frame, at most the length.
void place_caret(EditField& record, int16_t click_x);
// One key for a focused field: editing and caret keys, or the insertion of
// the (filtered) character while it fits; the field is redrawn.
void edit_field_key(EditField& record, uint16_t key);

// Key codes of the editing keys.
constexpr uint16_t key_backspace = 8;
constexpr uint16_t key_ctrl_x = 24;
constexpr uint16_t key_enter = 13;
constexpr uint16_t key_home = 0x4700;
constexpr uint16_t key_left = 0x4B00;
constexpr uint16_t key_right = 0x4D00;
constexpr uint16_t key_end = 0x4F00;
constexpr uint16_t key_delete = 0x5300;
