// The Edit menu's transforms of the floating selection: Invert, the two
// flips and the three rotations. Each works on the selection image one row
// at a time and ends by drawing the selection again.
#pragma once
#include "abi/bitmap.h"
#include "screen/events.h"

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
};

// Every byte b to 255 - b.
void invert_selection(const TransformSubject& subject);
// Rows swapped top for bottom.
void flip_selection_vertical(const TransformSubject& subject);
// Each row reversed.
void flip_selection_horizontal(const TransformSubject& subject);
// A new image turned half round in the same rectangle.
void rotate_selection_180(const TransformSubject& subject);
// A new image turned a quarter anticlockwise (the right-hand column on
// top) or clockwise (the left-hand column on top, read bottom to top),
// placed at the old top left or moved to fit the canvas window.
void rotate_selection_90(const TransformSubject& subject);
void rotate_selection_270(const TransformSubject& subject);
