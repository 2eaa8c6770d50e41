// The tool dispatcher: the table of the 18 tools, the choice of tool and
// the run of the current tool for a press inside the canvas, with the
// conventions all tools share (grid snapping, constraint keys, clamping,
// the rubber band).
#pragma once
#include <cstdint>

#include "paint/tool_press.h"
#include "screen/events.h"

enum ToolIndex : uint16_t {
    tool_rectangle_selection,
    tool_freehand_selection,
    tool_text,
    tool_line,
    tool_filled_rectangle,
    tool_rectangle,
    tool_filled_ellipse,
    tool_ellipse,
    tool_airbrush,
    tool_brush,
    tool_gradient_rectangle,
    tool_fill,
    tool_eraser,
    tool_magnifier,
    tool_revert,
    tool_restore_brush,
    tool_colour_picker,
    tool_none,
};

// The rubber band a tool drags before it acts.
enum class RubberBand : uint8_t { none, frame, line, ellipse };

struct ToolEntry {
    RubberBand band;
    // Rubber-band tools, once the drag has ended with the two points
    // differing in x and y (the line: always): the span, corners ordered
    // top left first except for the line (start, end).
    void (*finish)(const ToolPress& press, const Rect& span);
    // The other tools: runs for the press and returns after the release.
    void (*run)(const ToolPress& press);
    // The tool changes the canvas: canvas_newer is set when it is done.
    bool paints;
};

// Indexed by ToolIndex. A tool whose entry has neither function does
// nothing on the canvas.
extern ToolEntry tool_table[18];

// Ends the text tool's entry; drops a floating selection.
void end_text_entry();
void drop_floating_selection();

// Makes tool t (0 to 17) current; nothing while no picture is open.
void select_tool(uint16_t t);
// Runs the current tool for a press inside the canvas hit rectangle;
// returns after the release.
void apply_tool(Point point, uint16_t buttons);

// The nearest grid point of the picture, when the grid is on; never clamps.
void snap_to_grid(Point& point);
// With Alt held: onto a 45-degree diagonal through start.
void constrain_diagonal(Point start, Point& point);
// Left Shift: y of start; else right Shift: x of start; else Alt: diagonal.
void constrain_axis(Point start, Point& point);
void clamp_to_rect(Point& point, const Rect& rect);
// The canvas window rectangle shrunk by half the line width.
void inset_for_line(Rect& bounds);

// The rubber-band drag of a press: the bounds the band stays in, then the
// drag until release; returns the final point (snapped, constrained,
// clamped) and leaves the clamped start in press.start.
Rect rubber_band_bounds(RubberBand band, uint16_t tool);
Point drag_rubber_band(RubberBand band, ToolPress& press, const Rect& bounds);
