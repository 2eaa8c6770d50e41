#include "drivers/screen/common/pointer.h"

#include <algorithm>
#include <iterator>

void pointer_reset(Pointer& p, int width, int height) {
    p = Pointer{};
    std::fill(std::begin(p.screen_mask), std::end(p.screen_mask), uint16_t{0xFFFF});
    p.counter = -1;
    pointer_confine(p, 0, 0, width - 1, height - 1);
    pointer_move(p, width / 2, height / 2);
}

void pointer_confine(Pointer& p, int x1, int y1, int x2, int y2) {
    p.left = std::min(x1, x2);
    p.right = std::max(x1, x2);
    p.top = std::min(y1, y2);
    p.bottom = std::max(y1, y2);
    pointer_move(p, p.x, p.y);
}

void pointer_move(Pointer& p, int x, int y) {
    p.x = std::clamp(x, p.left, p.right);
    p.y = std::clamp(y, p.top, p.bottom);
}

void pointer_set_shape(Pointer& p, const uint16_t* masks, int hot_x, int hot_y) {
    std::copy(masks, masks + 16, p.screen_mask);
    std::copy(masks + 16, masks + 32, p.pointer_mask);
    p.hot_x = hot_x;
    p.hot_y = hot_y;
}

void pointer_show(Pointer& p) { p.counter = std::min(p.counter + 1, 0); }

// The counter does not sink without bound, so a runaway caller cannot make
// the pointer unshowable for good.
void pointer_hide(Pointer& p) { p.counter = std::max(p.counter - 1, -32767); }

bool pointer_visible(const Pointer& p) { return p.counter == 0; }
