#include "ui/button.h"

#include <cstring>

#include "screen/coordinate.h"
#include "ui/drawing.h"
#include "resources/messages.h"

namespace {

constexpr int cell = 8;
constexpr int label_x = 8;
constexpr int label_y = 4;

void draw_label_on_face(const Button& b, uint16_t colour) {
    screen_driver.draw_text(at(b.rect.left, label_x), at(b.rect.top, label_y), colour, ui_grey(), b.label);
}

} // namespace

void button_rect(Rect& rect, const char* label, int16_t x, int16_t y) {
    const int length = static_cast<int>(std::strlen(label));
    set_rect(rect, x, y, at(x, cell * length + 16), at(y, 15));
}

void add_button(WindowRecord& window, Button& record, const char* label, uint16_t enabled) {
    append_control(window, record.head, kind_button);
    record.label = label;
    record.enabled = enabled;
    draw_button(record);
}

void add_button_row(WindowRecord& window, const Rect& frame, std::initializer_list<ButtonLabel> buttons) {
    int16_t x = at(frame.left, 8);
    for (const ButtonLabel& entry : buttons) {
        button_rect(entry.button.rect, message(entry.label), x, at(frame.bottom, -23));
        add_button(window, entry.button, message(entry.label), control_enabled);
        x = at(entry.button.rect.right, 8);
    }
}

void draw_button(const Button& record) {
    const PointerHidden hidden;
    const ScreenDriver& s = screen_driver;
    const int16_t l = record.rect.left, t = record.rect.top, r = record.rect.right, b = record.rect.bottom;
    s.draw_line(at(l, 1), t, at(r, -1), t, ui_black());
    s.draw_line(l, at(t, 1), l, at(b, -1), ui_black());
    s.draw_line(r, at(t, 1), r, at(b, -1), ui_black());
    s.draw_line(at(l, 1), b, at(r, -1), b, ui_black());
    bevel(at(l, 1), at(t, 1), at(r, -1), at(b, -1));
    draw_label_on_face(record, is_enabled(record.enabled) ? ui_white() : ui_light_grey());
}

void press_button(Button* record) {
    if (record == nullptr || record->head.kind != kind_button || !is_enabled(record->enabled)) {
        beep();
        return;
    }
    {
        const PointerHidden hidden;
        screen_driver.fill_rect(at(record->rect.left, 1), at(record->rect.top, 1), at(record->rect.right, -1),
                                at(record->rect.bottom, -1), ui_grey());
        draw_label_on_face(*record, ui_black());
    }
    wait_for_release();
    draw_button(*record);
}
