#include "ui/edit_field.h"

#include <cstring>

#include "screen/coordinate.h"
#include "ui/drawing.h"

void add_edit_field(WindowRecord& window, EditField& record, int16_t x, int16_t y, int16_t capacity,
                    char* text, KeyFilter filter, uint16_t enabled) {
    append_control(window, record.head, kind_edit_field);
    record.x = x;
    record.y = y;
    record.capacity = capacity;
    record.caret = 0;
    record.filter = filter;
    record.focus = 0;
    set_rect(record.frame, at(x, -3), at(y, -3), at(x, 8 * capacity + 2), at(y, 10));
    record.text = text;
    record.enabled = enabled;
    draw_edit_field(record);
}

void draw_edit_field(const EditField& record) {
    const PointerHidden hidden;
    const ScreenDriver& s = screen_driver;
    const Rect& f = record.frame;
    s.fill_rect(at(f.left, 1), at(f.top, 1), at(f.right, -1), at(f.bottom, -1), ui_white());
    s.frame_rect(f.left, f.top, f.right, f.bottom, ui_black());
    s.draw_text(record.x, record.y, ui_black(), ui_white(), record.text);
    if (is_enabled(record.enabled) && record.focus != 0) {
        const int16_t x = at(f.left, 8 * record.caret + 2);
        s.draw_line(x, at(f.top, 2), x, at(f.bottom, -2), ui_black());
    }
}

void focus_edit_field(EditField& record) {
    int16_t xy[2] = {0, 0};
    screen_driver.get_pointer(xy);
    if (point_in_rect({xy[0], xy[1]}, record.frame)) record.focus = 1;
}

void place_caret(EditField& record, int16_t click_x) {
    const int column = (click_x - record.frame.left) / 8;
    const int length = static_cast<int>(std::strlen(record.text));
    record.caret = static_cast<int16_t>(column < length ? column : length);
}
