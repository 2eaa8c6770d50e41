/*
 * Runs the palette dialog on a working copy, so that edits and loaded files can be seen before
 * they are accepted. Colour edits and loads change the copy and the hardware palette, while a
 * press on a swatch writes straight to the caller's drawing colours. edit_palette therefore saves
 * those two beforehand, and at the end either commits the copy or restores them. The hardware is
 * reloaded from the caller's palette in both cases.
 */
#include "commands/palette_editor.h"

#include <cstring>
#include <initializer_list>

#include "imageops/colour_cube.h"
#include "commands/palette_colour_editor.h"
#include "imageops/palette_file.h"
#include "commands/palette_file_commands.h"
#include "commands/palette_swatches.h"
#include "platform/dos_memory.h"
#include "screen/coordinate.h"
#include "screen/pointer_shapes.h"
#include "screen/screen_driver.h"
#include "ui/button.h"
#include "ui/dialog_press.h"
#include "ui/drawing.h"
#include "ui/label.h"
#include "ui/message_box.h"
#include "resources/messages.h"
#include "ui/window.h"

namespace {

constexpr Rect frame = {64, 64, 476, 244};
constexpr uint16_t msg_edit = 2, msg_load = 3, msg_save = 4, msg_edit_colour = 40;
// The values index buttons_, and run turns a pressed button's address back into one of them, so
// button_count must stay last.
enum EditorButton { button_ok, button_cancel, button_edit, button_save, button_load, button_count };

void show_palette(const uint8_t* palette) {
    busy_pointer();
    screen_driver.set_palette(palette, 256);
    arrow_pointer();
}

class PaletteEditor {
public:
    // The swatch grid shares the working copy and the pointers to the drawing colours, so
    // redrawing a swatch picks up changes to either without updating the grid. The subject is kept
    // by reference and must outlive the editor.
    PaletteEditor(const PaletteSubject& subject, uint8_t* working)
        : subject_(subject),
          working_(working),
          grid_{frame, subject.colour_count, working, subject.left, subject.right} {}

    bool open() {
        if (!open_window(window_, frame, window_light_grey)) return false;
        add_label(window_, title_, at(frame.left, 8), at(frame.top, 10), message(msg_edit_colour),
                  control_enabled);
        add_button_row(window_, frame,
                       {{buttons_[button_ok], msg_ok},
                        {buttons_[button_cancel], msg_cancel},
                        {buttons_[button_edit], msg_edit},
                        {buttons_[button_save], msg_save},
                        {buttons_[button_load], msg_load}});
        sunken_panel(at(frame.left, 8), at(frame.top, 28), at(frame.right, -8), at(frame.top, 144));
        draw_swatches(grid_);
        return true;
    }

    // True for "Ok".
    bool run() {
        for (;;) {
            const DialogPress press = next_dialog_press(window_);
            if (press.button != nullptr) {
                // Valid because the window's buttons are all elements of buttons_.
                const auto which = static_cast<EditorButton>(press.button - buttons_);
                if (which == button_ok || which == button_cancel) return which == button_ok;
                act(which, press.buttons);
            } else if (const int index = swatch_at(grid_, press.at); index >= 0) {
                choose(static_cast<uint16_t>(index), press.buttons);
                wait_for_release();
            } else {
                beep();
            }
        }
    }

    void close() { close_window(window_); }

private:
    void act(EditorButton which, uint16_t buttons) {
        switch (which) {
        case button_edit: {
            // Bit 0 of the mouse buttons selects the left drawing colour and its absence the right
            // one, so the button used on "Edit" decides which colour is edited. choose applies the
            // same rule.
            const uint16_t index = (buttons & 1) != 0 ? *subject_.left : *subject_.right;
            if (edit_colour(working_, index)) redraw_marked();
            break;
        }
        case button_save:
            // Writes the working copy, including edits not yet accepted; a later "Cancel" does not
            // undo the file.
            save_palette(working_);
            break;
        case button_load:
            if (load_palette(working_)) {
                // The loaded colours go to the hardware at once, which recolours the swatches;
                // just the markers need drawing again.
                show_palette(working_);
                redraw_marked();
            } else {
                error_box(error_reading_file);
            }
            break;
        default:
            break;
        }
    }

    // A new colour may turn a marker from light to dark or back.
    void redraw_marked() {
        // A drawing colour can lie beyond the swatches shown: with 16 colours, index 200 has none
        // and is skipped.
        for (const uint16_t index : {*subject_.left, *subject_.right})
            if (index < grid_.count) draw_swatch(grid_, index);
    }

    void choose(uint16_t index, uint16_t buttons) {
        uint16_t& role = (buttons & 1) != 0 ? *subject_.left : *subject_.right;
        const uint16_t before = role;
        // The role changes before the drawing, because draw_swatch looks up the marker through the
        // same pointers. Redrawing the former swatch then removes its mark, or leaves the mark of
        // the other role.
        role = index;
        if (before < grid_.count) draw_swatch(grid_, before);
        draw_swatch(grid_, index);
    }

    const PaletteSubject& subject_;
    uint8_t* working_;
    SwatchGrid grid_;
    WindowRecord window_{};
    Label title_{};
    Button buttons_[button_count]{};
};

} // namespace

bool edit_palette(const PaletteSubject& subject) {
    auto* working = static_cast<uint8_t*>(dos_alloc(palette_bytes));
    if (working == nullptr) {
        error_box(error_no_memory);
        return false;
    }
    std::memcpy(working, subject.palette, palette_bytes);
    // Kept here because choose overwrites the caller's values directly while the dialog runs.
    const uint16_t left = *subject.left, right = *subject.right;
    bool ok = false;
    PaletteEditor editor(subject, working);
    if (editor.open()) {
        ok = editor.run();
        editor.close();
        if (ok) {
            release_colour_cube();
            std::memcpy(subject.palette, working, palette_bytes);
        } else {
            *subject.left = left;
            *subject.right = right;
        }
    } else {
        beep();
    }
    // Reached after "Ok", "Cancel" and a failed open alike; the palette has its final contents by
    // now.
    show_palette(subject.palette);
    dos_free(working);
    return ok;
}
