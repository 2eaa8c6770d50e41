// The Edit menu's transforms, Scale and filters of the floating selection
// as commands: each runs its image operation with the interface's signs of
// work and shows what went wrong ("Error allocating memory", "Area too
// large", "Bad value"). The caller runs them only while a picture is open
// and a selection floats.
#pragma once
#include "imageops/selection_filter.h"
#include "imageops/selection_transform.h"

void invert_selection(const TransformSubject& subject);
void flip_selection_vertical(const TransformSubject& subject);
void flip_selection_horizontal(const TransformSubject& subject);
void rotate_selection_90(const TransformSubject& subject);
void rotate_selection_180(const TransformSubject& subject);
void rotate_selection_270(const TransformSubject& subject);
// Asks the factors (both 1.0 at first), then scales.
void scale_selection(const TransformSubject& subject);

void smudge_selection(const FilterSubject& subject);
void sharpen_selection(const FilterSubject& subject);
void soften_selection(const FilterSubject& subject);
// Asks the block size in the "Maxtrix size" dialog, then makes the mosaic.
void matrix_selection(const FilterSubject& subject);
