#include "ui/list.h"

#include <cstring>

#include "screen/coordinate.h"
#include "ui/drawing.h"

namespace {

constexpr int row_height = 10;

const char* item(const List& record, int index) {
    return record.items + static_cast<size_t>(index) * static_cast<size_t>(record.width + 1);
}

} // namespace

void add_list(WindowRecord& window, List& record, int16_t x, int16_t y, int16_t width, int16_t rows,
              int16_t count, int16_t first, const char* items) {
    append_control(window, record.head, kind_list);
    record.x = x;
    record.y = y;
    record.width = width;
    record.rows = rows;
    record.count = count;
    record.first = first;
    set_rect(record.rect, at(x, -2), at(y, -2), at(x, 8 * width + 18), at(y, row_height * rows + 2));
    record.items = items;
    draw_list(record);
}

void draw_list(const List& record) {
    const PointerHidden hidden;
    const ScreenDriver& s = screen_driver;
    const Rect& r = record.rect;
    s.fill_rect(r.left, r.top, r.right, r.bottom, ui_white());
    s.frame_rect(r.left, r.top, r.right, r.bottom, ui_black());
    if (record.items == nullptr) return;
    for (int i = 0; i < record.rows && record.first + i < record.count; ++i)
        s.draw_text(at(record.x, 8), at(record.y, row_height * i + 2), ui_black(), ui_white(),
                    item(record, record.first + i));
}

bool click_list(const List& record, char* out) {
    int16_t xy[2] = {0, 0};
    screen_driver.get_pointer(xy);
    if (!point_in_rect({xy[0], xy[1]}, record.rect)) return false;
    const int row = (xy[1] - record.rect.top) / row_height;
    const int index = record.first + row;
    if (record.items == nullptr || row >= record.rows || index < 0 || index >= record.count) return false;
    const Rect& r = record.rect;
    const auto band_top = at(r.top, row_height * row + 1);
    const auto band_bottom = at(r.top, row_height * row + 13);
    {
        const PointerHidden hidden;
        screen_driver.invert_rect(at(r.left, 1), band_top, at(r.right, -1), band_bottom);
    }
    wait_for_release();
    {
        const PointerHidden hidden;
        screen_driver.invert_rect(at(r.left, 1), band_top, at(r.right, -1), band_bottom);
    }
    std::memcpy(out, item(record, index), static_cast<size_t>(record.width) + 1);
    out[record.width] = '\0';
    return true;
}
