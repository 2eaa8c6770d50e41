// The gradient rectangle tool, once its drag has ended.
#pragma once
#include <cstdint>

#include "imageops/gradient.h"
#include "paint/tool_press.h"
#include "resources/messages.h"
#include "screen/events.h"

// When the ordered corners differ in both x and y, fills the rectangle
// from its top-left corner, (right - left) x (bottom - top) pixels, with
// the gradient, ANDed with the screen when `and_with_screen` (Ctrl held)
// and copied otherwise, showing the busy pointer meanwhile. Then, unless
// the line width is 0, outlines the corners in the pressed colour. Returns
// 0, or 7 when the gradient could not be made (the outline is still drawn).
uint16_t draw_gradient_rect(const Rect& canvas, const Rect& corners, const GradientSettings& settings,
                            const DrawingColours& colours, uint16_t buttons, uint16_t line_width,
                            bool and_with_screen);
