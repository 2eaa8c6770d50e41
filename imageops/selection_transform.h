// The Edit menu's transforms of the floating selection: Invert, the two
// flips and the three rotations. Each works on the selection image one row
// at a time and, when done, ends by drawing the selection again.
#pragma once
#include "abi/bitmap.h"
#include "imageops/work_signs.h"
#include "imagemem/geometry.h"

// The floating selection as the selection subsystem keeps it. The caller
// runs a transform only while a picture is open and a selection floats.
struct TransformSubject {
    Bitmap** image; // the selection image; null: the transform does nothing
    Rect rect;      // the selection rectangle, corners inclusive
    Rect canvas;    // the canvas window, edges inclusive
    // Frame off, the image at the rectangle (ANDed while Ctrl is held), frame on.
    void (*redraw)();
    // The selection replaced by `image` with its top left at `at`: the old
    // frame off, the saved background back, the old images released, the
    // new selection set up and drawn. False when the new one cannot be set
    // up; the old selection is gone then, `image` has been put into the
    // canvas at `at` and is still the caller's.
    bool (*replace)(Bitmap* image, Point at);
    const WorkSigns* signs; // how the work is shown
};

// Each answers done when the subject has no image. The work memory is free
// again when they return, so that a message box can have its own.

// Every byte b to 255 - b.
ImageOpStatus invert_selection_image(const TransformSubject& subject);
// Rows swapped top for bottom.
ImageOpStatus flip_selection_image_vertical(const TransformSubject& subject);
// Each row reversed.
ImageOpStatus flip_selection_image_horizontal(const TransformSubject& subject);
// A new image turned half round in the same rectangle.
ImageOpStatus rotate_selection_image_180(const TransformSubject& subject);
// A new image turned a quarter anticlockwise (the right-hand column on
// top) or clockwise (the left-hand column on top, read bottom to top),
// placed at the old top left or moved to fit the canvas window.
ImageOpStatus rotate_selection_image_90(const TransformSubject& subject);
ImageOpStatus rotate_selection_image_270(const TransformSubject& subject);
