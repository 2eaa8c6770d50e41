#include "screen/display.h"

#include "screen/colours.h"
#include "screen/keys.h"
#include "screen/pointer_shapes.h"
#include "screen/screen_driver.h"

namespace {

constexpr int16_t pointer_margin = 8;

void (*desktop_hook)() = nullptr;

} // namespace

bool open_display(uint8_t* palette, uint16_t* processor) {
    const KstvScreenTable& table = *screen_driver.table;
    const uint16_t number =
        screen_driver.open(0, 0, static_cast<int16_t>(table.screen_width - pointer_margin),
                           static_cast<int16_t>(table.screen_height - pointer_margin));
    if (number == 0) return false;
    *processor = number;
    for (int i = 0; i < 256; ++i)
        palette[i * 3] = palette[i * 3 + 1] = palette[i * 3 + 2] = static_cast<uint8_t>(i);
    choose_ui_colours(palette);
    screen_driver.set_palette(palette, 256);
    screen_driver.set_extra_colour(table.black);
    set_key_hook(nullptr);
    if (desktop_hook != nullptr) desktop_hook();
    screen_driver.clear_screen(table.grey);
    arrow_pointer();
    return true;
}

void set_desktop_hook(void (*make_desktop)()) { desktop_hook = make_desktop; }
