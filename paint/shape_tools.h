// What the line, rectangle and ellipse tools draw once their rubber-band
// drag has ended. Corners arrive ordered, top left first; the canvas is the
// canvas window rectangle; `line_width` is the current line width (0 for
// "No line").
#pragma once
#include <cstdint>

#include "paint/tool_press.h"
#include "screen/events.h"

// The line tool: width max(line width, 1) in the pressed colour.
void draw_line_tool(const Rect& canvas, Point from, Point to, const DrawingColours& colours, uint16_t buttons,
                    uint16_t line_width);

// The rectangle tools: `filled` fills the corners in the left-button colour
// whichever button was pressed; then an outline in the pressed colour
// unless the line width is 0.
void draw_rectangle_tool(const Rect& canvas, const Rect& corners, bool filled, const DrawingColours& colours,
                         uint16_t buttons, uint16_t line_width);

// The ellipse tools, likewise.
void draw_ellipse_tool(const Rect& canvas, const Rect& corners, bool filled, const DrawingColours& colours,
                       uint16_t buttons, uint16_t line_width);
