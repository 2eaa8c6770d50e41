#include "paint/tool_press.h"

#include "paint/canvas_clip.h"

void follow_drag(const ToolPress& press, const Rect& bounds, Point& point) {
    if (press.constrain != nullptr) press.constrain(press.start, point);
    clamp_into(point, bounds);
}

uint16_t wait_for_move(const ToolPress& press, const Rect& bounds, Point from, Point& point) {
    uint16_t buttons = 0;
    do {
        buttons = get_event(point);
        follow_drag(press, bounds, point);
    } while (buttons != 0 && same_point(point, from));
    return buttons;
}
