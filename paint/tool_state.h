// The drawing colours, the tool count, and the canvas as the tools see
// it: drawn from the document's picture and stored back into it.
#pragma once
#include <cstdint>

#include "document/document.h"
#include "paint/tool_press.h"
#include "screen/events.h"

constexpr uint16_t tool_count = 18;

extern DrawingColours drawing_colours;

// Start-up's state: the document reset (running, no picture, no tool,
// previous tool 0) and no drawing colours.
void reset_app_state();

// Draws the canvas window from the picture at the scroll position (the
// screen driver's show_view through the image-memory back end).
void show_canvas();
// Copies the canvas window into the picture and clears canvas_newer.
void store_canvas();
// Stores the canvas when it holds painting the picture lacks.
void commit_canvas();
