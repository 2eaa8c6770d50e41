#include "app/magnifier.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "imagemem/bitmap.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "screen/coordinate.h"
#include "ui/button.h"
#include "ui/dialog_keys.h"
#include "ui/drawing.h"
#include "ui/hit_test.h"
#include "ui/menu.h"
#include "ui/menu_colour.h"
#include "ui/message_box.h"
#include "resources/messages.h"
#include "ui/scroll_bar.h"
#include "ui/window.h"

namespace {

constexpr int block_limit = 40;
constexpr int cell = 4;
constexpr Rect frame = {32, 32, 240, 296};

struct Magnifier {
    Bitmap* work; // the canvas as it was, edited block by block
    int bw, bh;   // the block's size
    int bx, by;   // its top left in the working image
    uint8_t block[block_limit][block_limit];
    Rect area;  // the enlarged block (right and bottom exclusive)
    Point copy; // top left of the natural-size copy
    WindowRecord window;
    Button ok, cancel;
    ScrollBar horizontal, vertical;
    bool has_horizontal, has_vertical;
};

void load_block(Magnifier& m) {
    for (int y = 0; y < m.bh; ++y) {
        const uint8_t* row = bitmap_get_row(m.by + y, m.work);
        if (row != nullptr) std::memcpy(m.block[y], row + m.bx, size_t(m.bw));
    }
}

void store_block(Magnifier& m) {
    for (int y = 0; y < m.bh; ++y) {
        uint8_t* row = bitmap_get_row(m.by + y, m.work);
        if (row == nullptr) continue;
        std::vector<uint8_t> line(row, row + m.work->width);
        std::memcpy(line.data() + m.bx, m.block[y], size_t(m.bw));
        bitmap_put_row(line.data(), m.by + y, m.work);
    }
}

void draw_cell(const Magnifier& m, int x, int y) {
    const int16_t left = at(m.area.left + cell * x), top = at(m.area.top + cell * y);
    screen_driver.fill_rect(left, top, at(left + cell - 1), at(top + cell - 1), m.block[y][x]);
    screen_driver.put_pixel(at(m.copy.x + x), at(m.copy.y + y), m.block[y][x]);
}

void draw_block(const Magnifier& m) {
    const PointerHidden hidden;
    for (int y = 0; y < m.bh; ++y)
        for (int x = 0; x < m.bw; ++x) draw_cell(m, x, y);
}

bool copy_canvas(Bitmap* work, const Rect& canvas) {
    std::vector<uint8_t> row(work->width);
    const PointerHidden hidden;
    for (int y = 0; y < work->height; ++y) {
        screen_driver.get_row(canvas.left, at(canvas.top + y), work->width, row.data());
        bitmap_put_row(row.data(), y, work);
    }
    return true;
}

void put_back_canvas(Bitmap* work, const Rect& canvas) {
    const PointerHidden hidden;
    for (int y = 0; y < work->height; ++y) {
        const uint8_t* row = bitmap_get_row(y, work);
        if (row != nullptr) screen_driver.put_row(canvas.left, at(canvas.top + y), work->width, row);
    }
}

void open_dialog(Magnifier& m) {
    const int16_t left = frame.left, top = frame.top;
    m.area = {at(left + 8), at(top + 30), at(left + 8 + cell * m.bw), at(top + 30 + cell * m.bh)};
    {
        const PointerHidden hidden;
        screen_driver.draw_text(at(left + 8), at(top + 10), ui_black(), ui_light_grey(), "Magnify");
        screen_driver.frame_rect(at(m.area.left - 2), at(m.area.top - 2), m.area.right, m.area.bottom,
                                 ui_black());
    }
    add_button_row(m.window, frame, {{m.ok, msg_ok}, {m.cancel, msg_cancel}});
    m.copy = {at(m.cancel.rect.right + 8), at(m.area.bottom + 26)};
    const int width = m.work->width, height = m.work->height;
    m.has_horizontal = width > m.bw;
    m.has_vertical = height > m.bh;
    if (m.has_horizontal)
        add_hscroll(m.window, m.horizontal, at(m.area.left - 2), at(m.area.bottom + 1),
                    at(m.area.right - m.area.left + 3), 0, at(width - m.bw), at(m.bx), control_enabled);
    if (m.has_vertical)
        add_vscroll(m.window, m.vertical, at(m.area.right + 1), at(m.area.top - 2),
                    at(m.area.bottom - m.area.top + 3), 0, at(height - m.bh), at(m.by), control_enabled);
    draw_block(m);
}

// Paints cells with the pressed colour while the button is held, each
// cell once as the pointer enters it.
void paint_cells(Magnifier& m, Point point, uint16_t buttons) {
    const uint8_t colour = static_cast<uint8_t>(pressed_colour(drawing_colours, buttons));
    int last_x = -1, last_y = -1;
    do {
        const int x = std::clamp((point.x - m.area.left) / cell, 0, m.bw - 1);
        const int y = std::clamp((point.y - m.area.top) / cell, 0, m.bh - 1);
        if (x != last_x || y != last_y) {
            m.block[y][x] = colour;
            const PointerHidden hidden;
            draw_cell(m, x, y);
            last_x = x;
            last_y = y;
        }
    } while (get_event(point) != 0);
}

void pick_colour(Point point, uint16_t buttons) {
    uint16_t colour = 0;
    {
        const PointerHidden hidden;
        colour = screen_driver.get_pixel(point.x, point.y);
    }
    if ((buttons & 1) != 0)
        drawing_colours.left = colour;
    else
        drawing_colours.right = colour;
    wait_for_release();
}

void scroll(Magnifier& m, ScrollBar& bar, Point point) {
    track_scroll_bar(bar, hit_test(point, m.window));
    store_block(m);
    if (m.has_horizontal) m.bx = m.horizontal.value;
    if (m.has_vertical) m.by = m.vertical.value;
    load_block(m);
    draw_block(m);
}

// Only the Colour menu opens over the magnifier.
void press_menu_bar(Point point) {
    const int n = point.x / 64;
    if (n < menu_bar.count && menu_bar.menus[n] == &colour_menu)
        track_menu(point);
    else
        beep();
}

// True for "Ok", false for "Cancel".
bool run_dialog(Magnifier& m) {
    for (;;) {
        dialog_keys(m.window);
        Point point{};
        const uint16_t buttons = get_event(point);
        if (buttons == 0) continue;
        if (point_in_rect(point, menu_bar_rect)) {
            press_menu_bar(point);
        } else if (point_in_rect(point, m.area)) {
            if ((bios_shift_flags() & (shift_left | shift_right)) != 0)
                pick_colour(point, buttons);
            else
                paint_cells(m, point, buttons);
        } else if (point_in_rect(point, m.ok.rect)) {
            press_button(&m.ok);
            return true;
        } else if (point_in_rect(point, m.cancel.rect)) {
            press_button(&m.cancel);
            return false;
        } else if (ScrollBar* bar = find_scroll_bar(point, m.window); bar != nullptr) {
            scroll(m, *bar, point);
        } else {
            beep();
        }
    }
}

} // namespace

void magnify(const ToolPress& press) {
    const Rect& canvas = canvas_place.window;
    const int width = canvas.right - canvas.left + 1, height = canvas.bottom - canvas.top + 1;
    Magnifier m{};
    m.work = bitmap_create(static_cast<uint16_t>(width), static_cast<uint16_t>(height), 8, 0);
    if (m.work == nullptr) {
        wait_for_release();
        error_box(error_no_memory);
        return;
    }
    copy_canvas(m.work, canvas);
    wait_for_release();
    m.bw = std::min(block_limit, width);
    m.bh = std::min(block_limit, height);
    m.bx = std::clamp(press.start.x - canvas.left, 0, width - m.bw);
    m.by = std::clamp(press.start.y - canvas.top, 0, height - m.bh);
    load_block(m);
    if (!open_window(m.window, frame, window_light_grey)) {
        m.work = bitmap_release(m.work);
        beep();
        return;
    }
    open_dialog(m);
    const bool keep = run_dialog(m);
    if (keep) store_block(m);
    close_window(m.window);
    if (keep) put_back_canvas(m.work, canvas);
    m.work = bitmap_release(m.work);
}

void install_magnifier() { tool_table[tool_magnifier].run = magnify; }
