#include "ui/text_box.h"

#include "ui/drawing.h"

void add_text_box(WindowRecord& window, TextBox& record, int16_t x, int16_t y, int16_t width,
                  const char* text, uint16_t flag) {
    append_control(window, record.head, kind_text_box);
    record.x = x;
    record.y = y;
    record.width = width;
    set_rect(record.rect, static_cast<int16_t>(x - 3), static_cast<int16_t>(y - 3),
             static_cast<int16_t>(x + 8 * width + 2), static_cast<int16_t>(y + 10));
    record.text = text;
    record.flag = flag;
    draw_text_box(record);
}

void draw_text_box(const TextBox& record) {
    const PointerHidden hidden;
    const Rect& r = record.rect;
    screen_driver.fill_rect(r.left, r.top, r.right, r.bottom, ui_white());
    screen_driver.frame_rect(r.left, r.top, r.right, r.bottom, ui_black());
    screen_driver.draw_text(record.x, record.y, ui_black(), ui_white(), record.text);
}
