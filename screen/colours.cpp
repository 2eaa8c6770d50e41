#include "screen/colours.h"

#include "screen/screen_driver.h"

namespace {

constexpr uint32_t no_distance_yet = 1000000;

void (*redraw_hook)() = nullptr;

int32_t square(int32_t v) { return v * v; }

} // namespace

uint16_t nearest_colour(uint8_t r, uint8_t g, uint8_t b, const uint8_t* palette, uint16_t count) {
    uint32_t best_distance = no_distance_yet;
    uint16_t best = 0;
    for (uint16_t i = 0; i < count; ++i) {
        const uint8_t* p = palette + i * 3;
        const auto distance = static_cast<uint32_t>(3 * square(r - p[0]) + 4 * square(g - p[1]) +
                                                    2 * square(b - p[2]));
        if (distance < best_distance) {
            best_distance = distance;
            best = i;
            if (distance == 0) break;
        }
    }
    return best;
}

void choose_ui_colours(const uint8_t* palette) {
    screen_driver.set_white(nearest_colour(255, 255, 255, palette, 256));
    screen_driver.set_black(nearest_colour(0, 0, 0, palette, 256));
    screen_driver.set_grey(nearest_colour(128, 128, 128, palette, 256));
    screen_driver.set_light_grey(nearest_colour(192, 192, 192, palette, 256));
    screen_driver.set_dark_grey(nearest_colour(64, 64, 64, palette, 256));
}

void refresh_ui_colours(const uint8_t* palette) {
    choose_ui_colours(palette);
    screen_driver.clear_screen(screen_driver.table->light_grey);
    screen_driver.set_palette(palette, 256);
    if (redraw_hook != nullptr) redraw_hook();
}

void set_ui_redraw_hook(void (*redraw)()) { redraw_hook = redraw; }
