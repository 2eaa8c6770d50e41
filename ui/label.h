// Labels: a line of text on the light grey dialog background; never hit.
#pragma once
#include <cstdint>

#include "ui/controls.h"

void add_label(WindowRecord& window, Label& record, int16_t x, int16_t y, const char* text, uint16_t enabled);
void draw_label(const Label& record);
