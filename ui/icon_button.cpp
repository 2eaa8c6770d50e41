#include "ui/icon_button.h"

#include "ui/drawing.h"
#include "ui/icons.h"

bool add_icon_button(WindowRecord& window, IconButton& record, int16_t x, int16_t y, const uint8_t* icon,
                     uint8_t selected, IconAction action, uint16_t enabled, uint16_t flat) {
    append_control(window, record.head, kind_icon_button);
    record.x = x;
    record.y = y;
    const int size = icon_size(icon);
    set_rect(record.rect, x, y, static_cast<int16_t>(x + size), static_cast<int16_t>(y + size));
    record.selected = selected;
    record.enabled = enabled;
    record.flat = flat;
    record.icon = icon;
    record.action = action;
    return draw_icon_button(record);
}

bool draw_icon_button(const IconButton& record) {
    if (record.flat != 0) {
        const bool inverted = record.selected != 0 || record.enabled == control_shown_disabled;
        return draw_rendering(record.x, record.y, icon_plain(record.icon),
                              inverted ? kstv_raster_inverted_copy : kstv_raster_copy);
    }
    uint8_t* image = record.selected != 0 ? icon_pressed(record.icon) : icon_raised(record.icon);
    return draw_rendering(record.x, record.y, image, kstv_raster_copy);
}

uint16_t press_icon_button(IconButton& record) {
    int16_t xy[2] = {0, 0};
    screen_driver.get_pointer(xy);
    if (!point_in_rect({xy[0], xy[1]}, record.rect)) return 0;
    if (!is_enabled(record.enabled)) return 1;
    const Rect& r = record.rect;
    if (record.flat != 0) {
        const PointerHidden hidden;
        screen_driver.invert_rect(r.left, r.top, r.right, r.bottom);
    } else {
        draw_rendering(record.x, record.y, icon_pressed(record.icon), kstv_raster_copy);
    }
    wait_for_release();
    if (record.flat != 0) {
        const PointerHidden hidden;
        screen_driver.invert_rect(r.left, r.top, r.right, r.bottom);
    } else {
        draw_rendering(record.x, record.y, icon_raised(record.icon), kstv_raster_copy);
    }
    return record.action != nullptr ? record.action() : 1;
}
