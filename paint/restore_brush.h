// The restore brush: paints the picture's committed pixels back onto the
// canvas through the current brush shape while a button is held.
#pragma once
#include <cstdint>

#include "abi/bitmap.h"
#include "paint/brush_set.h"
#include "paint/tool_press.h"
#include "resources/messages.h"

// Where a screen point lies in the picture: picture = screen + offset
// (the canvas origin taken away, the scroll position added).
struct PictureOffset {
    int32_t dx, dy;
};

// Pixels of the brush that fall outside the picture are left as they are
// on the screen. Returns 0, or 7 when the two brush-sized images cannot be
// allocated (nothing is painted then).
uint16_t restore_with_brush(const ToolPress& press, const Brush& brush, Bitmap* picture,
                            PictureOffset offset);
