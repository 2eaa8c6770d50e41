// The clipboard: a picture of the picture's depth and, after a freehand
// selection, its mask. It outlives pictures until the next Copy or Cut.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "abi/bitmap.h"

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

struct Clipboard {
    Bitmap* picture;                     // null when empty
    std::unique_ptr<SelectionMask> mask; // null unless a freehand selection was copied
};
extern Clipboard clipboard;
