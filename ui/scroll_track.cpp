// Following a press on a scroll bar until the button is released.
#include "platform/bios_time.h"
#include "ui/drawing.h"
#include "ui/scroll_bar.h"

namespace {

constexpr uint32_t first_repeat_ms = 250;
constexpr uint32_t next_repeat_ms = 25;
constexpr int page = 8;

void step(ScrollBar& record, int delta) {
    erase_thumb(record);
    set_scroll_value(record, delta);
    draw_thumb(record);
}

void invert_inside(const Rect& r) {
    const PointerHidden hidden;
    screen_driver.invert_rect(static_cast<int16_t>(r.left + 1), static_cast<int16_t>(r.top + 1),
                              static_cast<int16_t>(r.right - 1), static_cast<int16_t>(r.bottom - 1));
}

// After the pause, whether the button is still down inside the rectangle.
bool held_inside_after(uint32_t pause, const Rect& rect) {
    host_delay_ms(pause);
    Point p{};
    return get_event(p) != 0 && point_in_rect(p, rect);
}

bool can_move(const ScrollBar& record, int delta) {
    return delta < 0 ? record.value > record.minimum : record.value < record.maximum - 1;
}

// Steps by delta at once, then again while the button stays down inside
// the arrow.
void repeat_arrow(ScrollBar& record, const Rect& arrow, int delta) {
    invert_inside(arrow);
    uint32_t pause = first_repeat_ms;
    while (can_move(record, delta)) {
        step(record, delta);
        if (!held_inside_after(pause, arrow)) break;
        pause = next_repeat_ms;
    }
    invert_inside(arrow);
}

int16_t along(const ScrollBar& record, Point p) { return is_vertical(record) ? p.y : p.x; }

// The thumb follows the pointer while it is inside the track, as long as
// the thumb stays within it.
void drag_thumb(ScrollBar& record) {
    int16_t xy[2] = {0, 0};
    screen_driver.get_pointer(xy);
    int last = along(record, {xy[0], xy[1]});
    const int s = leading_edge(record, record.track), f = trailing_edge(record, record.track);
    const int size = trailing_edge(record, record.thumb) - leading_edge(record, record.thumb);
    Point p{};
    while (get_event(p) != 0) {
        if (!point_in_rect(p, record.track)) continue;
        const int moved = along(record, p) - last;
        const int leading = leading_edge(record, record.thumb) + moved;
        if (moved == 0 || leading <= s || leading + size > f) continue;
        erase_thumb(record);
        place_thumb(record, static_cast<int16_t>(leading));
        draw_thumb(record);
        last = along(record, p);
    }
    value_from_thumb(record, true);
}

} // namespace

bool wheel_scroll_bar(ScrollBar& record, int notches) {
    if (!is_enabled(record.enabled)) return false;
    const int delta = notches < 0 ? -1 : +1;
    bool moved = false;
    for (int n = notches < 0 ? -notches : notches; n > 0 && can_move(record, delta); --n) {
        // One click on an arrow, released at once.
        step(record, delta);
        if (delta > 0) value_from_thumb(record, false);
        moved = true;
    }
    return moved;
}

void track_scroll_bar(ScrollBar& record, uint16_t hit_bits) {
    if (is_enabled(record.enabled)) {
        if ((hit_bits & hit_first_arrow) != 0) {
            repeat_arrow(record, record.first_arrow, -1);
        } else if ((hit_bits & hit_second_arrow) != 0) {
            repeat_arrow(record, record.second_arrow, +1);
            value_from_thumb(record, false);
        } else if ((hit_bits & hit_track_before) != 0) {
            step(record, -page);
        } else if ((hit_bits & hit_track_after) != 0) {
            step(record, +page);
            value_from_thumb(record, false);
        } else if ((hit_bits & hit_thumb) != 0) {
            drag_thumb(record);
        }
    }
    wait_for_release();
}
