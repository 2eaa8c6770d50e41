#include "app/canvas_view.h"

#include "paint/tool_box.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "resources/config_block.h"
#include "screen/colours.h"
#include "screen/coordinate.h"
#include "ui/drawing.h"
#include "ui/menu_colour.h"
#include "ui/menu_static.h"
#include "ui/scroll_bar.h"
#include "ui/window.h"

CanvasView canvas_view = {};

namespace {

constexpr Point window_origin = {88, 16};
constexpr Point full_screen_origin = {0, 11};
constexpr int16_t hit_margin = 4;
constexpr int16_t corner = 15;

void fill_corner(int16_t x, int16_t y) {
    const PointerHidden hidden;
    screen_driver.fill_rect(x, y, at(x + corner), at(y + corner), ui_grey());
    screen_driver.frame_rect(x, y, at(x + corner), at(y + corner), ui_black());
}

void black_line(int x1, int y1, int x2, int y2) {
    const PointerHidden hidden;
    screen_driver.draw_line(at(x1), at(y1), at(x2), at(y2), ui_black());
}

} // namespace

void layout_view(uint16_t full) {
    desktop_window.head.next = nullptr;
    {
        const PointerHidden hidden;
        screen_driver.clear_screen(ui_light_grey());
    }
    draw_menu_bar();
    set_entry_state(extra_menu, extra_full_screen, full != 0 ? marker_checked : marker_enabled);

    const KstvScreenTable& screen = *screen_driver.table;
    CanvasView& view = canvas_view;
    const int pw = picture->width, ph = picture->height;
    int w = full != 0 ? screen.screen_width - 15 : screen.screen_width - 103;
    int h = full != 0 ? screen.screen_height - 26 : screen.screen_height - 31;
    if (pw < w) w = pw;
    if (ph < h) h = ph;
    view.width = at(w);
    view.height = at(h);

    view.vertical = {};
    view.horizontal = {};
    view.has_vertical = ph > h;
    view.has_horizontal = pw > w;
    const Point vertical_at = full != 0 ? Point{at(w), 10} : Point{at(w + 88), 15};
    const Point horizontal_at = full != 0 ? Point{0, at(h + 11)} : Point{87, at(h + 16)};
    if (view.has_vertical)
        add_vscroll(desktop_window, view.vertical, vertical_at.x, vertical_at.y, at(h + 1), 0, at(ph - h), 0,
                    control_enabled);
    else if (full != 0 && screen.screen_width > w)
        black_line(w, 11, w, h + 11);
    if (view.has_horizontal)
        add_hscroll(desktop_window, view.horizontal, horizontal_at.x, horizontal_at.y, at(w + 1), 0,
                    at(pw - w), 0, control_enabled);
    else if (full != 0 && screen.screen_height > h)
        black_line(0, h + 11, w, h + 11);
    if (view.has_vertical && view.has_horizontal) fill_corner(vertical_at.x, horizontal_at.y);

    CanvasPlace& place = canvas_place;
    place.h = 0;
    place.v = 0;
    if (full != 0) {
        place.origin = full_screen_origin;
        place.window = {0, 11, at(w - 1), at(h + 10)};
        place.hit = place.window;
    } else {
        place.origin = window_origin;
        place.window = {88, 16, at(w + 87), at(h + 15)};
        place.hit = {at(88 - hit_margin), at(16 - hit_margin), at(w + 87 + hit_margin),
                     at(h + 15 + hit_margin)};
        {
            const PointerHidden hidden;
            screen_driver.frame_rect(87, 15, at(w + 88), at(h + 16), ui_black());
        }
        add_tool_box(desktop_window);
    }
    show_canvas();
}

void show_new_palette() {
    refresh_ui_colours(current_palette);
    layout_view(config_block.full_screen);
    update_colour_cells(current_palette);
}

void toggle_full_screen(uint16_t, uint16_t) {
    if (app_state.picture_open == 0) return;
    drop_floating_selection();
    commit_canvas();
    end_text_entry();
    config_block.full_screen = config_block.full_screen != 0 ? 0 : 0xFFFF;
    layout_view(config_block.full_screen);
}

void scroll_canvas() {
    canvas_place.v = canvas_view.has_vertical ? canvas_view.vertical.value : 0;
    canvas_place.h = canvas_view.has_horizontal ? canvas_view.horizontal.value : 0;
    show_canvas();
}
