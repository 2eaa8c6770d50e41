#include "screen/screen_driver.h"

ScreenDriver screen_driver = {};

namespace {

template <typename Entry>
void bind(Entry& slot, const LoadedPart* part, KstvScreenEntry k) {
    slot = reinterpret_cast<Entry>(part_entry(part, static_cast<uint16_t>(k)));
}

} // namespace

bool screen_driver_install(KstvScreenTable* table, const LoadedPart* part) {
    screen_driver = {};
    if (table == nullptr || part == nullptr) return false;
    ScreenDriver& d = screen_driver;
    bind(d.open, part, kstv_screen_open);
    bind(d.close, part, kstv_screen_close);
    bind(d.clear_screen, part, kstv_screen_clear_screen);
    bind(d.set_white, part, kstv_screen_set_white);
    bind(d.set_black, part, kstv_screen_set_black);
    bind(d.set_grey, part, kstv_screen_set_grey);
    bind(d.set_light_grey, part, kstv_screen_set_light_grey);
    bind(d.set_dark_grey, part, kstv_screen_set_dark_grey);
    bind(d.set_extra_colour, part, kstv_screen_set_extra_colour);
    bind(d.set_palette, part, kstv_screen_set_palette);
    bind(d.set_palette_entry, part, kstv_screen_set_palette_entry);
    bind(d.get_image, part, kstv_screen_get_image);
    bind(d.put_image, part, kstv_screen_put_image);
    bind(d.get_pixel, part, kstv_screen_get_pixel);
    bind(d.put_pixel, part, kstv_screen_put_pixel);
    bind(d.frame_rect, part, kstv_screen_frame_rect);
    bind(d.fill_rect, part, kstv_screen_fill_rect);
    bind(d.invert_rect, part, kstv_screen_invert_rect);
    bind(d.xor_frame, part, kstv_screen_xor_frame);
    bind(d.draw_line, part, kstv_screen_draw_line);
    bind(d.xor_line, part, kstv_screen_xor_line);
    bind(d.put_row, part, kstv_screen_put_row);
    bind(d.get_row, part, kstv_screen_get_row);
    bind(d.draw_text, part, kstv_screen_draw_text);
    bind(d.show_pointer, part, kstv_screen_show_pointer);
    bind(d.hide_pointer, part, kstv_screen_hide_pointer);
    bind(d.poll_mouse, part, kstv_screen_poll_mouse);
    bind(d.get_pointer, part, kstv_screen_get_pointer);
    bind(d.get_buttons, part, kstv_screen_get_buttons);
    bind(d.set_pointer, part, kstv_screen_set_pointer);
    bind(d.set_pointer_shape, part, kstv_screen_set_pointer_shape);
    bind(d.store_view, part, kstv_screen_store_view);
    bind(d.show_view, part, kstv_screen_show_view);
    bind(d.set_title, part, kstv_screen_set_title);
    d.table = table;
    return true;
}

bool screen_driver_installed() { return screen_driver.table != nullptr; }
