#include "paint/eraser.h"

#include "paint/canvas_clip.h"

namespace {

constexpr PointerShape make_small_shape() {
    PointerShape shape{{}, 0, 0};
    for (int row = 0; row < 16; ++row) {
        shape.masks[row] = row < 8 ? 0x00FF : 0xFFFF;
        uint16_t pointer = 0x0000;
        if (row == 0 || row == 7)
            pointer = 0xFF00;
        else if (row < 7)
            pointer = 0x8100;
        shape.masks[16 + row] = pointer;
    }
    return shape;
}

constexpr PointerShape make_large_shape() {
    PointerShape shape{{}, 0, 0};
    for (int row = 0; row < 16; ++row) {
        shape.masks[row] = 0xFFFF;
        shape.masks[16 + row] = row == 0 || row == 15 ? 0xFFFF : 0x8001;
    }
    return shape;
}

void set_shape(const PointerShape& shape) {
    screen_driver.set_pointer_shape(shape.masks, shape.hot_x, shape.hot_y);
}

} // namespace

const PointerShape small_eraser_shape = make_small_shape();
const PointerShape large_eraser_shape = make_large_shape();

int16_t eraser_reach(uint16_t buttons) { return (buttons & 1) != 0 ? 7 : 15; }

void erase(const ToolPress& press, const DrawingColours& colours) {
    const int16_t reach = eraser_reach(press.buttons);
    set_shape(reach == 7 ? small_eraser_shape : large_eraser_shape);
    Point at{};
    uint16_t buttons = get_event(at);
    follow_drag(press, press.canvas, at);
    while (buttons != 0) {
        Point far = {static_cast<int16_t>(at.x + reach), static_cast<int16_t>(at.y + reach)};
        clamp_into(far, press.canvas);
        if (far.x != at.x && far.y != at.y) {
            HiddenPointer hidden;
            screen_driver.fill_rect(at.x, at.y, far.x, far.y, colours.right);
        }
        Point next{};
        buttons = wait_for_move(press, press.canvas, at, next);
        at = next;
    }
    arrow_pointer();
}
