#include "ui/scroll_bar.h"

#include "screen/coordinate.h"
#include "ui/drawing.h"
#include "ui/icons.h"

namespace {

constexpr int arrow = 15; // an arrow's far edge from its near edge
constexpr int thumb_size = 16;

void set_up(WindowRecord& window, ScrollBar& record, uint16_t kind, int16_t x, int16_t y, int16_t length,
            int16_t minimum, int16_t maximum, int16_t value, uint16_t enabled) {
    append_control(window, record.head, kind);
    record.x = x;
    record.y = y;
    record.length = length;
    const int16_t far_end = at(kind == kind_vscroll ? y : x, length);
    if (kind == kind_vscroll) {
        set_rect(record.bar, x, y, at(x, arrow), far_end);
        set_rect(record.first_arrow, x, y, at(x, arrow), at(y, arrow));
        set_rect(record.second_arrow, x, at(far_end, -arrow), at(x, arrow), far_end);
        set_rect(record.track, x, at(y, arrow), at(x, arrow), at(far_end, -arrow));
    } else {
        set_rect(record.bar, x, y, far_end, at(y, arrow));
        set_rect(record.first_arrow, x, y, at(x, arrow), at(y, arrow));
        set_rect(record.second_arrow, at(far_end, -arrow), y, far_end, at(y, arrow));
        set_rect(record.track, at(x, arrow), y, at(far_end, -arrow), at(y, arrow));
    }
    record.enabled = enabled;
    record.minimum = minimum;
    record.maximum = maximum;
    record.value = value;
    set_scroll_value(record, 0);
    draw_scroll_bar(record);
}

} // namespace

bool is_vertical(const ScrollBar& record) { return record.head.kind == kind_vscroll; }

int16_t leading_edge(const ScrollBar& record, const Rect& rect) {
    return is_vertical(record) ? rect.top : rect.left;
}

int16_t trailing_edge(const ScrollBar& record, const Rect& rect) {
    return is_vertical(record) ? rect.bottom : rect.right;
}

void place_thumb(ScrollBar& record, int16_t leading) {
    if (is_vertical(record))
        set_rect(record.thumb, record.x, leading, at(record.x, arrow), at(leading, thumb_size));
    else
        set_rect(record.thumb, leading, record.y, at(leading, thumb_size), at(record.y, arrow));
}

void add_vscroll(WindowRecord& window, ScrollBar& record, int16_t x, int16_t y, int16_t length,
                 int16_t minimum, int16_t maximum, int16_t value, uint16_t enabled) {
    set_up(window, record, kind_vscroll, x, y, length, minimum, maximum, value, enabled);
}

void add_hscroll(WindowRecord& window, ScrollBar& record, int16_t x, int16_t y, int16_t length,
                 int16_t minimum, int16_t maximum, int16_t value, uint16_t enabled) {
    set_up(window, record, kind_hscroll, x, y, length, minimum, maximum, value, enabled);
}

void draw_scroll_bar(const ScrollBar& record) {
    const bool vertical = is_vertical(record);
    const Rect& b = record.bar;
    {
        const PointerHidden hidden;
        screen_driver.fill_rect(b.left, b.top, b.right, b.bottom, ui_grey());
        screen_driver.frame_rect(b.left, b.top, b.right, b.bottom, ui_black());
    }
    draw_rendering(record.first_arrow.left, record.first_arrow.top,
                   icon_raised(vertical ? arrow_up_icon : arrow_left_icon), kstv_raster_copy);
    draw_rendering(record.second_arrow.left, at(record.second_arrow.bottom, -arrow),
                   icon_raised(vertical ? arrow_down_icon : arrow_right_icon), kstv_raster_copy);
    draw_thumb(record);
}

void draw_vscroll(const ScrollBar& record) { draw_scroll_bar(record); }
void draw_hscroll(const ScrollBar& record) { draw_scroll_bar(record); }

void draw_thumb(const ScrollBar& record) {
    if (!is_enabled(record.enabled)) return;
    const PointerHidden hidden;
    const ScreenDriver& s = screen_driver;
    const int16_t l = record.thumb.left, t = record.thumb.top;
    const int16_t r = at(l, arrow), b = at(t, arrow);
    s.fill_rect(l, t, r, b, ui_grey());
    s.frame_rect(l, t, r, b, ui_black());
    s.draw_line(at(l, 1), at(t, 1), at(r, -1), at(t, 1), ui_white());
    s.draw_line(at(l, 1), at(t, 1), at(l, 1), at(b, -1), ui_white());
    s.draw_line(at(l, 1), b, r, b, ui_dark_grey());
    s.draw_line(r, at(t, 1), r, b, ui_dark_grey());
}

// The thumb's outer bottom row (horizontal) or right column (vertical) lies
// on the bar's frame and carries its dark-grey edge, so erasing puts the
// frame's black back there.
void erase_thumb(const ScrollBar& record) {
    if (!is_enabled(record.enabled)) return;
    const PointerHidden hidden;
    const int16_t l = record.thumb.left, t = record.thumb.top;
    const int16_t r = at(l, arrow), b = at(t, arrow);
    if (is_vertical(record)) {
        screen_driver.fill_rect(at(l, 1), t, at(l, arrow - 1), b, ui_grey());
        screen_driver.draw_line(r, t, r, b, ui_black());
    } else {
        screen_driver.fill_rect(l, at(t, 1), r, at(t, arrow - 1), ui_grey());
        screen_driver.draw_line(l, b, r, b, ui_black());
    }
}

uint16_t scroll_bar_part(const ScrollBar& record, Point point) {
    if (point_in_rect(point, record.first_arrow)) return hit_first_arrow;
    if (point_in_rect(point, record.second_arrow)) return hit_second_arrow;
    if (point_in_rect(point, record.thumb)) return hit_thumb;
    const int16_t along = is_vertical(record) ? point.y : point.x;
    return along < leading_edge(record, record.thumb) ? hit_track_before : hit_track_after;
}
