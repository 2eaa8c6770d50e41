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
void draw_box(int16_t a, int16_t b, uint16_t face_colour, uint16_t top_left,
              uint16_t bottom_right) {
    const ScreenDriver& s = screen_driver;
    s.fill_rect(a, b, at(a, face), at(b, face), face_colour);
    s.draw_line(a, b, at(a, edge), b, top_left);
    s.draw_line(a, b, a, at(b, edge), top_left);
    s.draw_line(at(a, edge), at(b, 1), at(a, edge), at(b, edge), bottom_right);
    s.draw_line(at(a, 1), at(b, edge), at(a, edge), at(b, edge), bottom_right);
    s.put_pixel(a, at(b, edge), ui_grey());
    s.put_pixel(at(a, edge), b, ui_grey());
}

} // namespace

void add_check_box(WindowRecord& window, CheckBox& record, int16_t x, int16_t y,
                   const char* label, uint8_t checked, uint16_t enabled) {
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
    const int16_t a = record.rect.left, b = record.rect.top;
    const bool enabled = is_enabled(record.enabled);
    {
        const PointerHidden hidden;
        draw_box(a, b, enabled ? ui_light_grey() : ui_grey(), ui_white(), ui_dark_grey());
        screen_driver.draw_text(at(a, 29), at(b, 3), enabled ? ui_black() : ui_grey(),
                                ui_light_grey(), record.label);
    }
    if (record.checked != 0 && enabled)
        draw_rendering(at(a, 1), at(b, 1), icon_on_face(check_mark_icon), kstv_raster_copy);
}

void press_check_box(const CheckBox& record) {
    int16_t xy[2] = {0, 0};
    screen_driver.get_pointer(xy);
    if (!point_in_rect({xy[0], xy[1]}, record.rect)) return;
    const int16_t a = record.rect.left, b = record.rect.top;
    {
        const PointerHidden hidden;
        draw_box(a, b, ui_grey(), ui_dark_grey(), ui_white());
    }
    if (record.checked != 0 && is_enabled(record.enabled))
        draw_rendering(at(a, 1), at(b, 1), icon_plain(pressed_check_mark_icon),
                       kstv_raster_or);
    wait_for_release();
    draw_check_box(record);
}
