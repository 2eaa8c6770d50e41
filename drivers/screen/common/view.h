// The canvas view: copies between a rectangle of the screen and a picture
// in image memory, one row at a time through the picture's back end.
#pragma once
#include <cstdint>

#include "abi/bitmap.h"
#include "drivers/screen/common/framebuffer.h"

struct ViewRect {
    int x1, y1, x2, y2; // inclusive corners, in any order
};

// Screen pixel (left, top) of the rectangle corresponds to picture pixel
// (left_column, top_row). Rows and columns outside the picture or the
// screen are left alone.
void fb_store_view(const Framebuffer& fb, ViewRect view, Bitmap* picture, int32_t top_row,
                   int32_t left_column, const MemoryBackEnd* back_end);
void fb_show_view(Framebuffer& fb, ViewRect view, Bitmap* picture, int32_t top_row, int32_t left_column,
                  const MemoryBackEnd* back_end);
