// The painting tools as entries of the tool table: the finishing step of
// the rubber-band tools (line, rectangles, ellipses, gradient rectangle)
// and the held tools (airbrush, brush, fill, eraser, restore brush), with
// the program's colours, line width, brush, gradient and picture.
#pragma once
#include "paint/tool_press.h"
#include "screen/events.h"

void finish_line(const ToolPress& press, const Rect& span);
void finish_filled_rectangle(const ToolPress& press, const Rect& span);
void finish_rectangle(const ToolPress& press, const Rect& span);
void finish_filled_ellipse(const ToolPress& press, const Rect& span);
void finish_ellipse(const ToolPress& press, const Rect& span);
// With Ctrl held the gradient is ANDed with the canvas; "Error allocating
// memory" when it cannot be made.
void finish_gradient_rect(const ToolPress& press, const Rect& span);

void run_airbrush(const ToolPress& press);
// The brush, the eraser and the restore brush follow the axis constraint
// keys; the restore brush reports "Error allocating memory" itself.
void run_brush(const ToolPress& press);
void run_fill(const ToolPress& press);
void run_eraser(const ToolPress& press);
void run_restore_brush(const ToolPress& press);
