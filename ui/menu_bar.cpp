#include "ui/menu.h"

#include "ui/drawing.h"
#include "ui/hit_test.h"

MenuBar menu_bar = {{}, 0, {0, 0, 0, 0}, menu_mode_pull_down};

namespace {

constexpr int16_t bar_bottom = 10;
constexpr int16_t title_spacing = 64;

} // namespace

void clear_menu_bar() {
    menu_bar.count = 0;
    for (Menu*& menu : menu_bar.menus) menu = nullptr;
    set_rect(menu_bar.rect, 0, 0, static_cast<int16_t>(screen_driver.table->screen_width - 1), bar_bottom);
    menu_bar_rect = menu_bar.rect;
}

bool add_menu(Menu& menu) {
    if (menu_bar.count >= menu_limit) return false;
    menu_bar.menus[menu_bar.count++] = &menu;
    return true;
}

void draw_menu_bar() {
    const Rect& r = menu_bar.rect;
    const PointerHidden hidden;
    screen_driver.fill_rect(r.left, r.top, r.right, r.bottom, ui_white());
    screen_driver.draw_line(r.left, r.bottom, r.right, r.bottom, ui_black());
    for (uint16_t i = 0; i < menu_bar.count; ++i)
        screen_driver.draw_text(static_cast<int16_t>(title_spacing * i), 1, ui_black(), ui_white(),
                                menu_bar.menus[i]->title);
}

void set_menu_mode(uint16_t value) {
    menu_bar.mode = value == menu_mode_drop_down ? menu_mode_drop_down : menu_mode_pull_down;
}

void set_entry_state(Menu& menu, uint16_t index, char marker) {
    if (index < menu.count) menu.entries[index].text[0] = marker;
}
