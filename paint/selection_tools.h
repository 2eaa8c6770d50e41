// The two selection tools of the tool table: the rectangle selection
// lifts the dragged rectangle, the freehand selection the bounding
// rectangle of a drawn outline with the mask of the enclosed area. Without
// left Shift the canvas under a lifted selection is left in the
// right-button colour once it moves; with left Shift it keeps its pixels.
#pragma once
#include <cstddef>

#include "paint/tool_press.h"

void finish_rectangle_selection(const ToolPress& press, const Rect& span);
void run_freehand_selection(const ToolPress& press);

// Most points a freehand outline holds; the drag stops adding points when
// it is full.
constexpr size_t freehand_point_capacity = 16128;
