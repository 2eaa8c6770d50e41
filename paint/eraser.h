// The eraser: squares of the right-button colour while a button is held,
// 8 x 8 with the left button and 16 x 16 with any other, under a pointer
// of the square's size.
#pragma once
#include <cstdint>

#include "paint/tool_press.h"
#include "screen/pointer_shapes.h"

extern const PointerShape small_eraser_shape; // left button: filled square
extern const PointerShape large_eraser_shape; // other buttons: outline

// The square's side less one for the press's buttons.
int16_t eraser_reach(uint16_t buttons);

void erase(const ToolPress& press, const DrawingColours& colours);
