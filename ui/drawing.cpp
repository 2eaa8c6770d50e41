#include "ui/drawing.h"

#include "screen/events.h"

namespace {

int16_t plus(int16_t v, int d) { return static_cast<int16_t>(v + d); }

} // namespace

void bevel(int16_t a, int16_t b, int16_t c, int16_t d) {
    const PointerHidden hidden;
    const ScreenDriver& s = screen_driver;
    s.fill_rect(a, b, c, d, ui_grey());
    s.draw_line(a, b, plus(c, -1), b, ui_light_grey());
    s.draw_line(a, plus(b, 1), a, plus(d, -1), ui_light_grey());
    s.draw_line(plus(a, 3), d, c, d, ui_dark_grey());
    s.draw_line(c, plus(b, 2), c, plus(d, -1), ui_dark_grey());
}

void sunken_panel(int16_t a, int16_t b, int16_t c, int16_t d) {
    const PointerHidden hidden;
    const ScreenDriver& s = screen_driver;
    s.draw_line(a, b, c, b, ui_grey());
    s.draw_line(a, b, a, d, ui_grey());
    s.draw_line(plus(a, 1), d, c, d, ui_white());
    s.draw_line(c, d, c, b, ui_white());
    s.put_pixel(a, d, ui_light_grey());
    s.put_pixel(c, b, ui_light_grey());
}

void wait_for_release() {
    Point ignored{};
    while (get_event(ignored) != 0) {
    }
}
