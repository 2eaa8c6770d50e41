// The Edit menu's Scale: the floating selection resized by a horizontal
// and a vertical factor from 0.1 to 10.0, nearest neighbour, placed as a
// quarter turn is.
#pragma once
#include <cstdint>

#include "imageops/selection_transform.h"

// The source column of each of `count` destination columns: the step
// added up from 0.0 once per column, truncated, and never past the last
// of `source_width` columns.
void scale_column_map(uint16_t* map, uint32_t count, double step, uint16_t source_width);

// Replaces the selection by the image scaled by the two factors; bad_size
// for a size that comes to 0 pixels, no_room for one that cannot be placed.
ImageOpStatus scale_selection_image(const TransformSubject& subject, double horizontal, double vertical);
