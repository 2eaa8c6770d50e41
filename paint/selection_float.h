// The floating selection: a part of the canvas lifted into its own image,
// the canvas pixels saved under it, and its moves until it is dropped.
#pragma once
#include <cstdint>
#include <memory>

#include "abi/bitmap.h"
#include "paint/selection_images.h"
#include "screen/events.h"

struct FloatingSelection {
    Rect rect;                           // corners inclusive, inside the canvas window
    Bitmap* image;                       // the lifted pixels
    Bitmap* background;                  // the canvas under the selection at origin
    Point origin;                        // where the background was taken
    std::unique_ptr<SelectionMask> mask; // null for a rectangle selection
};
extern FloatingSelection selection;

// Makes image (of the rectangle's size) the floating selection at the
// rectangle, saving the canvas under it, and frames it. False when the
// corners do not differ in both x and y or no background can be had; the
// image then still belongs to the caller. mask: the freehand selection's
// mask over the rectangle, or null for a rectangle selection.
bool lift_selection(Bitmap* image, const Rect& rect, std::unique_ptr<SelectionMask> mask = nullptr);
// As lift_selection for a rectangle of any size, one pixel wide or high
// included.
bool float_selection(Bitmap* image, const Rect& rect, std::unique_ptr<SelectionMask> mask = nullptr);
// Replaces the floating selection by `image` (depth 8) with its top left at
// `at`: the old frame off, the saved background back where it was taken,
// the old images released, the new selection set up and drawn (ANDed
// while Ctrl is held). False when the new selection cannot be set up: the
// old one is gone then, `image` has been put into the canvas at `at` (as
// a drop puts it) and is still the caller's.
bool replace_selection(Bitmap* image, Point at);
// Puts the floating selection into the canvas for good.
void drop_selection();
// A press while a selection floats: outside it drops the selection,
// inside it drags the frame until release, then moves the pixels.
void drag_selection(Point point, uint16_t buttons);
// A waiting cursor key moves the floating selection one pixel; every
// other key stays waiting.
void nudge_selection();
// The selection image at its rectangle (ANDed while Ctrl is held), framed.
void place_selection();
// Inverts the frame around the selection rectangle.
void xor_selection_frame();
// After a change of the selection image: the frame off, the image at the
// rectangle's top left (ANDed while Ctrl is held), the frame on again.
void redraw_selection();
// Frees the images and the mask and clears the floating flag, leaving
// the screen as it is (a new picture replaces it).
void forget_selection();
