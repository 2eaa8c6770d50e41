#include "ui/drawing.h"

#include "screen/coordinate.h"
#include "screen/events.h"

void bevel(int16_t a, int16_t b, int16_t c, int16_t d) {
    const PointerHidden hidden;
    const ScreenDriver& s = screen_driver;
    s.fill_rect(a, b, c, d, ui_grey());
    s.draw_line(a, b, at(c, -1), b, ui_light_grey());
    s.draw_line(a, at(b, 1), a, at(d, -1), ui_light_grey());
    s.draw_line(at(a, 3), d, c, d, ui_dark_grey());
    s.draw_line(c, at(b, 2), c, at(d, -1), ui_dark_grey());
}

void sunken_panel(int16_t a, int16_t b, int16_t c, int16_t d) {
    const PointerHidden hidden;
    const ScreenDriver& s = screen_driver;
    s.draw_line(a, b, c, b, ui_grey());
    s.draw_line(a, b, a, d, ui_grey());
    s.draw_line(at(a, 1), d, c, d, ui_white());
    s.draw_line(c, d, c, b, ui_white());
    s.put_pixel(a, d, ui_light_grey());
    s.put_pixel(c, b, ui_light_grey());
}

void wait_for_release() {
    Point ignored{};
    while (get_event(ignored) != 0) {
    }
}
