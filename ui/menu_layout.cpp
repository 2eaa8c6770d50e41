#include "ui/menu_layout.h"

#include "screen/coordinate.h"
#include "imagemem/luminance.h"
#include "ui/drawing.h"
#include "ui/icons.h"

namespace {

constexpr int16_t title_spacing = 64;
constexpr int16_t area_indent = 16;
constexpr int16_t list_width = 104;
constexpr int16_t line_height = 10;
constexpr int16_t icon_cell = 33;
constexpr int16_t swatch_cell = 9;
constexpr int16_t text_indent = 8;

int16_t cell_size(const Menu& menu) { return menu.kind == menu_icon_grid ? icon_cell : swatch_cell; }

// The luminance below which a swatch counts as dark.
constexpr int dark_limit = 129;

void draw_list_entry(const MenuEntry& entry, const Rect& area, int i) {
    const int16_t y = at(area.top + line_height * i + 1);
    switch (entry.text[0]) {
    case marker_enabled:
        screen_driver.draw_text(at(area.left + text_indent), y, ui_black(), ui_white(), entry.text + 1);
        break;
    case marker_checked:
        screen_driver.draw_text(area.left, y, ui_black(), ui_white(), entry.text);
        break;
    default:
        screen_driver.draw_text(at(area.left + text_indent), y, ui_grey(), ui_white(), entry.text + 1);
        break;
    }
}

void draw_icon_cell(const MenuCell& cell, int16_t x, int16_t y) {
    if (cell.picture_kind == cell_icon)
        draw_rendering(x, y, cell.marked != 0 ? icon_pressed(cell.picture) : icon_raised(cell.picture),
                       kstv_raster_copy);
    else
        screen_driver.put_image(x, y, cell.picture, kstv_raster_copy);
}

// A mark icon bottom-aligned in the swatch: inverted and ORed on a dark
// swatch, ANDed on a light one.
void draw_swatch_mark(const MenuCell& cell, const uint8_t* icon, int16_t x, int16_t y) {
    const int size = icon_size(icon);
    const int bytes = 4 + size * ((size + 7) / 8);
    uint8_t copy[4 + 32 * 4];
    if (bytes > static_cast<int>(sizeof copy)) return;
    for (int k = 0; k < bytes; ++k) copy[k] = icon[k];
    const bool dark = luminance(cell.rgb) < dark_limit;
    if (dark) invert_icon(copy);
    draw_rendering(x, at(y + swatch_cell - 1 - size), icon_plain(copy),
                   dark ? kstv_raster_or : kstv_raster_and);
}

void draw_swatch_cell(const MenuCell& cell, uint16_t index, int16_t x, int16_t y) {
    if (cell.picture_kind == cell_icon)
        draw_rendering(x, y, icon_plain(cell.picture), kstv_raster_copy);
    else
        screen_driver.put_image(x, y, cell.picture, kstv_raster_copy);
    if (cell.mark == nullptr) {
        if (cell.marked != 0) screen_driver.invert_rect(at(x - 1), at(y - 1), at(x + 8), at(y + 8));
        return;
    }
    const uint8_t* icon = cell.mark(index, 1);
    if (icon != nullptr) draw_swatch_mark(cell, icon, x, y);
}

} // namespace

Rect menu_area(const Menu& menu, uint16_t n) {
    Rect r{};
    r.left = at(title_spacing * n + area_indent);
    r.top = 11;
    if (menu.kind == menu_text_list) {
        r.right = at(r.left + list_width);
        r.bottom = at(r.top + line_height * menu.count);
    } else {
        r.right = at(r.left + cell_size(menu) * menu.columns);
        r.bottom = at(r.top + cell_size(menu) * menu.rows);
    }
    return r;
}

int menu_position(const Menu& menu, const Rect& area, Point point) {
    if (menu.kind == menu_text_list) return (point.y - area.top) / line_height;
    const int size = cell_size(menu);
    return (point.x - area.left) / size + menu.columns * ((point.y - area.top) / size);
}

bool choosable(const Menu& menu, int position) {
    if (position < 0 || position >= menu.count) return false;
    return menu.kind != menu_text_list || menu.entries[position].text[0] != marker_disabled;
}

void draw_menu_entries(const Menu& menu, const Rect& area) {
    const PointerHidden hidden;
    if (menu.kind == menu_text_list) {
        for (int i = 0; i < menu.count; ++i) draw_list_entry(menu.entries[i], area, i);
        return;
    }
    const int size = cell_size(menu);
    const bool swatches = menu.kind == menu_swatch_grid;
    if (swatches && menu.background != nullptr)
        screen_driver.put_image(at(area.left + 1), at(area.top + 1), menu.background, kstv_raster_copy);
    for (uint16_t i = 0; i < menu.count; ++i) {
        const MenuCell& cell = *menu.entries[i].cell;
        const int16_t x = at(area.left + size * (i % menu.columns) + 1);
        const int16_t y = at(area.top + size * (i / menu.columns) + 1);
        if (!swatches) {
            draw_icon_cell(cell, x, y);
        } else if (menu.background == nullptr || (cell.mark != nullptr && cell.mark(i, 0) != nullptr)) {
            draw_swatch_cell(cell, i, x, y);
        }
    }
}

void highlight_entry(const Menu& menu, const Rect& area, int position) {
    if (position < 0 || position >= menu.count) return;
    const PointerHidden hidden;
    if (menu.kind == menu_text_list) {
        if (menu.entries[position].text[0] == marker_disabled) return;
        const int top = area.top + line_height * position;
        screen_driver.invert_rect(area.left, at(top), area.right, at(top + line_height));
        return;
    }
    const int size = cell_size(menu);
    const int left = area.left + size * (position % menu.columns);
    const int top = area.top + size * (position / menu.columns);
    screen_driver.invert_rect(at(left), at(top), at(left + size), at(top + size));
}
