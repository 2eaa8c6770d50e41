// The mask of a freehand selection: the pixels enclosed by a closed
// outline, and the outline itself, belong to the selection.
#pragma once
#include <vector>

#include "paint/selection_images.h"

// The bounding rectangle (corners inclusive) of the points; at least one.
Rect outline_bounds(const std::vector<Point>& points);
// The mask over `bounds` of the closed polyline through the points (the
// last point joins the first): bits of pixels the outside reaches are 1.
SelectionMask outline_mask(const std::vector<Point>& points, const Rect& bounds);
// The mask with every bit flipped (1 for the pixels of the selection).
SelectionMask inverted_mask(const SelectionMask& mask);
