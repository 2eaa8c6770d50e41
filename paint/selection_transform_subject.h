// The floating selection handed to the transforms and Scale of imageops.
#pragma once
#include "imageops/selection_transform.h"

// The selection image, its rectangle, the canvas window, and the
// selection's redraw and replacement; no signs of work yet.
TransformSubject floating_transform_subject();
