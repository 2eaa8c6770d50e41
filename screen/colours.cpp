#include "screen/colours.h"

#include "imagemem/nearest_colour.h"
#include "screen/screen_driver.h"

namespace {

void (*redraw_hook)() = nullptr;

} // namespace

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
