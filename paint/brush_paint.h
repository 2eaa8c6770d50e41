// Painting with a brush shape, anchored at its top-left corner.
#pragma once
#include <cstdint>

#include "paint/brush_set.h"
#include "paint/tool_press.h"
#include "screen/events.h"

// Sets the brush's pixels with their top left at (x, y), inside the canvas
// only. The caller hides the pointer.
void brush_stamp(const Rect& canvas, int16_t x, int16_t y, const Brush& brush, uint16_t colour);

// Stamps at every point of a Bresenham walk from `from` to `to`, not at
// `from` itself. The caller hides the pointer.
void brush_stroke(const Rect& canvas, Point from, Point to, const Brush& brush, uint16_t colour);

// The canvas less the brush's size at the right and bottom, so that the
// whole brush stays inside.
Rect brush_bounds(const Rect& canvas, const Brush& brush);

// The brush tool: strokes while the pointer moves with a button held, one
// stamp when the button is released where it was. Pressed colour; pointer
// hidden throughout.
void paint_with_brush(const ToolPress& press, const Brush& brush, const DrawingColours& colours);
