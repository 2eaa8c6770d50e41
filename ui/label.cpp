#include "ui/label.h"

#include "ui/drawing.h"

void add_label(WindowRecord& window, Label& record, int16_t x, int16_t y, const char* text,
               uint16_t enabled) {
    append_control(window, record.head, kind_label);
    record.x = x;
    record.y = y;
    record.text = text;
    record.enabled = enabled;
    draw_label(record);
}

void draw_label(const Label& record) {
    const PointerHidden hidden;
    screen_driver.draw_text(record.x, record.y, is_enabled(record.enabled) ? ui_black() : ui_grey(),
                            ui_light_grey(), record.text);
}
