// The fill tool: a 4-connected scan-line seed fill on screen pixels.
#pragma once
#include <cstdint>

#include "paint/tool_press.h"
#include "resources/messages.h"
#include "screen/events.h"

constexpr uint16_t flood_fill_stack_entries = 1024;

// Replaces the region of the seed's colour that is 4-connected to the seed
// inside bounds (corners inclusive) with the colour. The stack of pending
// runs holds 1024 entries; a run that finds it full is dropped, so a very
// ragged region may stay partly unfilled. Returns 0, or 7 when there is no
// memory for the stack (then nothing is drawn).
uint16_t flood_fill(Point seed, const Rect& bounds, uint16_t colour);

// The fill tool: a press outside the canvas as a hit rectangle (its last
// column and row excluded) beeps; otherwise a fill in the pressed colour
// bounded by the canvas. Returns the fill's result (0 after a beep).
uint16_t fill_tool(const ToolPress& press, const DrawingColours& colours);
