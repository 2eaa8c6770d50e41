// Transfers between the screen and image-memory objects, row by row, and
// the one-bit mask of a freehand selection.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "abi/bitmap.h"
#include "screen/events.h"

// Raster modes of draw_image and draw_masked.
enum class DrawMode : uint8_t { copy = 0, and_ = 3 };

// One bit per pixel, rows of (width + 7) / 8 bytes, most significant bit
// leftmost. A 0 bit marks a pixel of the selection, a 1 bit one outside.
struct SelectionMask {
    uint16_t width = 0, height = 0;
    std::vector<uint8_t> bits;

    uint16_t row_bytes() const { return static_cast<uint16_t>((width + 7) / 8); }
    bool outside(int x, int y) const {
        return (bits[static_cast<size_t>(y) * row_bytes() + static_cast<size_t>(x / 8)] &
                (0x80 >> (x % 8))) != 0;
    }
    void set_outside(int x, int y) {
        bits[static_cast<size_t>(y) * row_bytes() + static_cast<size_t>(x / 8)] |=
            static_cast<uint8_t>(0x80 >> (x % 8));
    }
};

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
