// Following a press on the menu bar, in pull-down and drop-down mode.
#include "ui/drawing.h"
#include "ui/menu.h"
#include "ui/menu_layout.h"
#include "ui/window.h"

namespace {

constexpr int16_t title_spacing = 64;

struct OpenMenu {
    Menu& menu;
    Rect area;
    WindowRecord window;
    int current = -1;
};

// Moves the highlight to the position; a grid position past the count is
// no entry.
void make_current(OpenMenu& open, int position) {
    if (position == open.current) return;
    if (open.menu.kind != menu_text_list && position >= open.menu.count) return;
    highlight_entry(open.menu, open.area, open.current);
    highlight_entry(open.menu, open.area, position);
    open.current = position;
}

// Polls until no button is held; the point is where the release happened.
Point release_point(Point point) {
    while (get_event(point) != 0) {
    }
    return point;
}

// Closes the menu, then runs the entry under the release point when it is
// inside the area and may be chosen.
void close_and_choose(OpenMenu& open, Point release, uint16_t buttons) {
    close_window(open.window);
    if (!point_in_rect(release, open.area)) return;
    const int position = menu_position(open.menu, open.area, release);
    if (!choosable(open.menu, position)) return;
    const MenuEntry& entry = open.menu.entries[position];
    if (entry.handler != nullptr) entry.handler(static_cast<uint16_t>(position), buttons);
}

// The buttons a grid handler receives are those held while the menu was
// tracked (the polls' masks, which need no poll of their own).
void track_pull_down(OpenMenu& open, Point point) {
    uint16_t buttons = 0;
    for (uint16_t held = get_event(point); held != 0; held = get_event(point)) {
        buttons = held;
        if (point_in_rect(point, open.area)) make_current(open, menu_position(open.menu, open.area, point));
    }
    close_and_choose(open, point, open.menu.kind == menu_text_list ? 0 : buttons);
}

void track_drop_down(OpenMenu& open, Point point) {
    release_point(point);
    for (;;) {
        const uint16_t held = get_event(point);
        if (held == 0) continue;
        if (!point_in_rect(point, open.area)) {
            release_point(point);
            close_window(open.window);
            return;
        }
        const int position = menu_position(open.menu, open.area, point);
        if (open.menu.kind != menu_text_list && position >= open.menu.count) {
            release_point(point);
            continue;
        }
        make_current(open, position);
        close_and_choose(open, release_point(point), open.menu.kind == menu_text_list ? 0 : held);
        return;
    }
}

} // namespace

void track_menu(Point click) {
    const int n = click.x / title_spacing;
    if (click.x < 0 || n >= menu_bar.count) return;
    OpenMenu open{*menu_bar.menus[n], menu_area(*menu_bar.menus[n], static_cast<uint16_t>(n)), {}};
    if (!open_window(open.window, open.area, 0)) return;
    draw_menu_entries(open.menu, open.area);
    if (menu_bar.mode == menu_mode_drop_down)
        track_drop_down(open, click);
    else
        track_pull_down(open, click);
}
