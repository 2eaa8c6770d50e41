// The mouse pointer as a mouse driver keeps it: a position confined to a
// rectangle, a visibility counter, and a 16 x 16 shape of an AND mask and
// an XOR mask with a hot spot. The pointer is composed over a picture of
// the framebuffer when a frame is shown; it never enters the framebuffer.
#pragma once
#include <cstdint>

#include "drivers/screen/common/framebuffer.h"

struct Pointer {
    uint16_t screen_mask[16];  // ANDed with the screen, bit 15 leftmost
    uint16_t pointer_mask[16]; // then XORed
    int hot_x, hot_y;
    int x, y;
    int left, top, right, bottom; // confining rectangle, inclusive
    int counter;                  // drawn at 0; hide lowers it, show raises it to at most 0
};

// An invisible shape, hidden (counter -1), confined to the screen.
void pointer_reset(Pointer& p, int width, int height);
// Confines to the rectangle (corners in any order) and moves inside it.
void pointer_confine(Pointer& p, int x1, int y1, int x2, int y2);
void pointer_move(Pointer& p, int x, int y);
void pointer_set_shape(Pointer& p, const uint16_t* masks, int hot_x, int hot_y);
void pointer_show(Pointer& p);
void pointer_hide(Pointer& p);
bool pointer_visible(const Pointer& p);

// Calls put(x, y, index) for each screen pixel the shape covers, with the
// framebuffer pixel after the AND and XOR masks (a mask bit applies to the
// whole 8-bit index). Does nothing while the pointer is hidden.
template <typename Put>
void pointer_compose(const Pointer& p, const Framebuffer& fb, Put put) {
    if (!pointer_visible(p)) return;
    for (int row = 0; row < 16; ++row) {
        const int y = p.y - p.hot_y + row;
        if (y < 0 || y >= fb.height) continue;
        for (int col = 0; col < 16; ++col) {
            const int x = p.x - p.hot_x + col;
            if (x < 0 || x >= fb.width) continue;
            const uint16_t bit = static_cast<uint16_t>(0x8000u >> col);
            uint8_t index = fb_get_pixel(fb, x, y);
            if ((p.screen_mask[row] & bit) == 0) index = 0;
            if ((p.pointer_mask[row] & bit) != 0) index = static_cast<uint8_t>(index ^ 0xFF);
            put(x, y, index);
        }
    }
}
