#include "ui/check_box.h"

#include <cstring>

#include "screen/coordinate.h"
#include "ui/drawing.h"
#include "ui/icons.h"

namespace {

constexpr int face = 12; // the face's far corner, from the box's corner
constexpr int edge = 13; // the box's edges

// The 14-pixel box: its face, then the top and left edges in one colour and
// the bottom and right edges in another, grey at the two remaining corners.
void draw_box(int16_t left, int16_t top, uint16_t face_colour, uint16_t top_left, uint16_t bottom_right) {
    const ScreenDriver& driver = screen_driver;
    driver.fill_rect(left, top, at(left, face), at(top, face), face_colour);
    driver.draw_line(left, top, at(left, edge), top, top_left);
    driver.draw_line(left, top, left, at(top, edge), top_left);
    driver.draw_line(at(left, edge), at(top, 1), at(left, edge), at(top, edge), bottom_right);
    driver.draw_line(at(left, 1), at(top, edge), at(left, edge), at(top, edge), bottom_right);
    driver.put_pixel(left, at(top, edge), ui_grey());
    driver.put_pixel(at(left, edge), top, ui_grey());
}

} // namespace

void add_check_box(WindowRecord& window, CheckBox& record, int16_t x, int16_t y, const char* label,
                   uint8_t checked, uint16_t enabled) {
    append_control(window, record.head, kind_check_box);
    record.x = x;
    record.y = y;
    const int length = static_cast<int>(std::strlen(label));
    set_rect(record.rect, at(x, -1), at(y, -1), at(x, 8 * length + 26), at(y, 10));
    record.enabled = enabled;
    record.label = label;
    record.checked = checked;
    draw_check_box(record);
}

void draw_check_box(const CheckBox& record) {
    const int16_t left = record.rect.left, top = record.rect.top;
    const bool enabled = is_enabled(record.enabled);
    {
        const PointerHidden hidden;
        draw_box(left, top, enabled ? ui_light_grey() : ui_grey(), ui_white(), ui_dark_grey());
        screen_driver.draw_text(at(left, 29), at(top, 3), enabled ? ui_black() : ui_grey(), ui_light_grey(),
                                record.label);
    }
    if (record.checked != 0 && enabled)
        draw_rendering(at(left, 1), at(top, 1), icon_on_face(check_mark_icon), kstv_raster_copy);
}

void press_check_box(const CheckBox& record) {
    int16_t xy[2] = {0, 0};
    screen_driver.get_pointer(xy);
    if (!point_in_rect({xy[0], xy[1]}, record.rect)) return;
    const int16_t left = record.rect.left, top = record.rect.top;
    {
        const PointerHidden hidden;
        draw_box(left, top, ui_grey(), ui_dark_grey(), ui_white());
    }
    if (record.checked != 0 && is_enabled(record.enabled))
        draw_rendering(at(left, 1), at(top, 1), icon_plain(pressed_check_mark_icon), kstv_raster_or);
    wait_for_release();
    draw_check_box(record);
}
