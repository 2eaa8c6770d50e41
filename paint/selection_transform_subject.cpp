#include "paint/selection_transform_subject.h"

#include "paint/selection_float.h"
#include "document/document.h"

// The commands that run an operation give it their signs of work.
TransformSubject floating_transform_subject() {
    return {&selection.image, selection.rect,    canvas_place.window,
            redraw_selection, replace_selection, nullptr};
}
