// The Edit menu's Scale: the floating selection resized by a horizontal
// and a vertical factor from 0.1 to 10.0, nearest neighbour, placed as a
// quarter turn is.
#pragma once
#include <cstdint>

#include "imageops/selection_transform.h"

// The "Set scale factor" dialog over the two factors. True for "Ok" with
// both values valid; a value outside 0.1 to 10.0 shows "Bad value" and
// sets its factor to 1.0. A dialog that cannot be opened beeps and
// answers false.
bool ask_scale_factors(double& horizontal, double& vertical);

// The source column of each of `count` destination columns: the step
// added up from 0.0 once per column, truncated, and never past the last
// of `source_width` columns.
void scale_column_map(uint16_t* map, uint32_t count, double step, uint16_t source_width);

// Asks the factors (both 1.0 at first) and replaces the selection by the
// scaled image. A size that comes to 0 pixels shows "Bad value".
void scale_selection(const TransformSubject& subject);
