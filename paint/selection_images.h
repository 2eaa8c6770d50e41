// Transfers between the screen and image-memory objects, row by row,
// whole or through the one-bit mask of a freehand selection (whose record
// the document's clipboard shares).
#pragma once
#include <cstdint>

#include "abi/bitmap.h"
#include "document/clipboard.h"
#include "screen/events.h"

// Raster modes of draw_image and draw_masked.
enum class DrawMode : uint8_t { copy = 0, and_ = 3 };

// The image's pixels onto the screen with their top left at `at`.
void draw_image(Point at, Bitmap* image, DrawMode mode);
// As draw_image for the pixels whose mask bit is 0 only.
void draw_masked(Point at, Bitmap* image, DrawMode mode, const SelectionMask& mask);
// The screen rectangle (corners inclusive) into the image's rows.
void grab_image(const Rect& rect, Bitmap* image);
// The source's rows into the destination, as far as both reach.
void copy_image(Bitmap* destination, Bitmap* source);
// Every pixel of the image to the colour.
void fill_image(Bitmap* image, uint8_t colour);
// The image's pixels whose mask bit is 0 to the colour.
void fill_image_masked(Bitmap* image, uint8_t colour, const SelectionMask& mask);
