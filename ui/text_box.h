// Text boxes: text in a white box with a black frame. They have no finder;
// dialogs act on their hit bit directly.
#pragma once
#include <cstdint>

#include "ui/controls.h"

void add_text_box(WindowRecord& window, TextBox& record, int16_t x, int16_t y, int16_t width,
                  const char* text, uint16_t flag);
void draw_text_box(const TextBox& record);
