#include "paint/brush_editor.h"

#include <cstring>

#include "paint/brush_file_commands.h"
#include "paint/brush_set.h"
#include "platform/dos_memory.h"
#include "ui/button.h"
#include "ui/dialog_press.h"
#include "ui/drawing.h"
#include "ui/hit_test.h"
#include "ui/icon_button.h"
#include "ui/label.h"
#include "ui/message_box.h"
#include "resources/messages.h"
#include "ui/row_choice.h"
#include "ui/window.h"

namespace {

constexpr Rect content = {56, 56, 304, 202};
constexpr uint16_t msg_load = 3, msg_save = 4, msg_set_brush_shape = 101;
constexpr int16_t icon_left = 64, icon_top = 80, icon_step = 24;
constexpr int16_t grid_left = 64, grid_top = 106, cell = 4;
constexpr Rect grid_rect = {grid_left, grid_top, grid_left + brush_size* cell, grid_top + brush_size* cell};
constexpr int icon_bytes = 4 + 2 * brush_size; // a 16 x 16 one-bit icon

// The working set and the icons that show it, in one block.
struct Workspace {
    BrushSet set;
    uint8_t icons[brush_set_count][icon_bytes];
};

void copy_icon(Workspace& w, int i) {
    const uint16_t size[2] = {brush_size - 1, brush_size - 1};
    std::memcpy(w.icons[i], size, sizeof size);
    std::memcpy(w.icons[i] + 4, w.set.brushes[i].rows, 2 * brush_size);
}

void fill_cell(int column, int row, bool on) {
    const auto x = static_cast<int16_t>(grid_left + cell * column);
    const auto y = static_cast<int16_t>(grid_top + cell * row);
    screen_driver.fill_rect(x, y, static_cast<int16_t>(x + cell - 1), static_cast<int16_t>(y + cell - 1),
                            on ? ui_black() : ui_white());
}

class BrushEditor {
public:
    explicit BrushEditor(Workspace& w) : w_(w), edited_(current_brush % brush_set_count) {}

    bool open() {
        if (!open_window(window_, content, window_light_grey)) return false;
        add_label(window_, title_, 64, 66, message(msg_set_brush_shape), control_enabled);
        const uint16_t slots[4] = {msg_ok, msg_cancel, msg_load, msg_save};
        int16_t x = 64;
        for (int i = 0; i < 4; ++i) {
            button_rect(buttons_[i].rect, message(slots[i]), x, 179);
            add_button(window_, buttons_[i], message(slots[i]), control_enabled);
            x = static_cast<int16_t>(buttons_[i].rect.right + 8);
        }
        for (int i = 0; i < brush_set_count; ++i) {
            copy_icon(w_, i);
            add_icon_button(window_, icons_[i], static_cast<int16_t>(icon_left + icon_step * i), icon_top,
                            w_.icons[i], i == edited_ ? 0xFF : 0, nullptr, control_enabled, 1);
            const Rect& r = icons_[i].rect;
            const PointerHidden hidden;
            screen_driver.frame_rect(static_cast<int16_t>(r.left - 1), static_cast<int16_t>(r.top - 1),
                                     r.right, r.bottom, ui_black());
        }
        {
            const PointerHidden hidden;
            screen_driver.frame_rect(grid_rect.left - 1, grid_rect.top - 1, grid_rect.right, grid_rect.bottom,
                                     ui_black());
        }
        draw_grid();
        return true;
    }

    // True for "Ok".
    bool run() {
        for (;;) {
            const DialogPress press = next_dialog_press(window_);
            const Point p = press.at;
            IconButton* icon = (press.bits & kind_icon_button) != 0 ? find_icon_button(p, window_) : nullptr;
            if (press.button != nullptr) {
                switch (press.button - buttons_) {
                case 0:
                    return true;
                case 1:
                    return false;
                case 2:
                    load();
                    break;
                default:
                    save_brush_set(w_.set);
                    break;
                }
            } else if (icon != nullptr) {
                pick(*icon);
            } else if (point_in_rect(p, grid_rect)) {
                stroke(p, press.buttons);
            } else {
                beep();
            }
        }
    }

    void close() { close_window(window_); }
    int edited() const { return edited_; }

private:
    void draw_grid() {
        const PointerHidden hidden;
        const Brush& brush = w_.set.brushes[edited_];
        for (int row = 0; row < brush_size; ++row)
            for (int column = 0; column < brush_size; ++column)
                fill_cell(column, row, brush_pixel(brush, column, row));
    }

    void load() {
        if (!load_brush_set(w_.set)) {
            error_box(error_reading_file);
            return;
        }
        for (int i = 0; i < brush_set_count; ++i) {
            copy_icon(w_, i);
            draw_icon_button(icons_[i]);
        }
        draw_grid();
    }

    void pick(IconButton& icon) {
        const auto select = [](IconButton& record, bool on) { record.selected = on ? 0xFF : 0; };
        edited_ = choose_in_row(icons_, edited_, icon, press_icon_button, select, draw_icon_button);
        draw_grid();
    }

    // Sets (left button) or clears cells while the button is held in the grid.
    void stroke(Point p, uint16_t buttons) {
        const bool on = (buttons & 1) != 0;
        Brush& brush = w_.set.brushes[edited_];
        while (buttons != 0) {
            if (point_in_rect(p, grid_rect)) {
                const int column = (p.x - grid_left) / cell, row = (p.y - grid_top) / cell;
                brush_set_pixel(brush, column, row, on);
                copy_icon(w_, edited_);
                {
                    const PointerHidden hidden;
                    fill_cell(column, row, on);
                }
                draw_icon_button(icons_[edited_]);
            }
            const Point from = p;
            do {
                buttons = get_event(p);
            } while (buttons != 0 && p.x == from.x && p.y == from.y);
        }
        brush_update_extents(brush);
    }

    Workspace& w_;
    int edited_;
    WindowRecord window_{};
    Label title_{};
    Button buttons_[4]{};
    IconButton icons_[brush_set_count]{};
};

} // namespace

void brush_editor(uint16_t, uint16_t) {
    auto* w = static_cast<Workspace*>(dos_alloc(sizeof(Workspace)));
    if (w == nullptr) {
        error_box(error_no_memory);
        return;
    }
    w->set = brush_set;
    BrushEditor editor(*w);
    if (!editor.open()) {
        beep();
    } else {
        const bool keep = editor.run();
        editor.close();
        if (keep) {
            brush_set = w->set;
            current_brush = static_cast<uint16_t>(editor.edited());
        }
    }
    dos_free(w);
}
