/*
 * Edits one palette entry with three sliders and shows the result live. The preview area is filled
 * with the entry's own colour index, so loading new values into the hardware palette recolours it
 * without drawing. The edited values stay in the object until store copies them to the palette;
 * close then reloads the hardware from the palette, which keeps the new colour after store and
 * brings back the old one without it. Hence store has to come before close.
 */
#include "commands/palette_colour_editor.h"

#include <cstdio>

#include "screen/coordinate.h"
#include "screen/screen_driver.h"
#include "ui/button.h"
#include "ui/dialog_press.h"
#include "ui/drawing.h"
#include "ui/hit_test.h"
#include "ui/label.h"
#include "resources/messages.h"
#include "ui/scroll_bar.h"
#include "ui/text_box.h"
#include "ui/window.h"

namespace {

constexpr Rect frame = {32, 32, 404, 210};
constexpr uint16_t msg_edit_fill = 47, msg_red = 114;
constexpr int components = 3;
// Enough for 255, the sliders' upper end; the text buffers add one for the NUL.
constexpr int16_t number_width = 3; // characters of the value fields

class ColourEditor {
public:
    // Entries are three bytes long, so index 5 starts at byte 15. entry_ points into the caller's
    // palette, which must outlive the editor, while values_ is a private copy.
    ColourEditor(uint8_t* palette, uint16_t index) : entry_(palette + 3 * index), index_(index) {
        for (int c = 0; c < components; ++c) values_[c] = entry_[c];
    }

    bool open() {
        if (!open_window(window_, frame, window_light_grey)) return false;
        add_label(window_, title_, at(frame.left, 8), at(frame.top, 10), message(msg_edit_fill),
                  control_enabled);
        add_button_row(window_, frame, {{ok_, msg_ok}, {cancel_, msg_cancel}});
        sunken_panel(at(frame.left, 8), at(frame.top, 28), at(frame.right, -8), at(frame.top, 98));
        // With this frame the length is 404 - 48 - 100 = 256; the 100 pixels kept free on the
        // right hold the number and the component's name.
        const auto length = static_cast<int16_t>(frame.right - (frame.left + 16) - 100);
        for (int c = 0; c < components; ++c) {
            ScrollBar& slider = sliders_[c];
            add_hscroll(window_, slider, at(frame.left, 16), at(frame.top, 34 + 20 * c), length, 0, 255,
                        values_[c], control_enabled);
            // The text has to be ready before the box that shows it is added.
            show_number(c);
            add_text_box(window_, numbers_[c], at(slider.bar.right, 8), at(slider.bar.top, 4), number_width,
                         texts_[c], 0);
            // The names are taken from consecutive message slots, 114 to 116, in the order of the
            // bytes in a palette entry.
            add_label(window_, labels_[c], at(numbers_[c].rect.right, 8), at(numbers_[c].rect.top, 3),
                      message(static_cast<uint16_t>(msg_red + c)), control_enabled);
        }
        const int16_t below = sliders_[components - 1].bar.bottom;
        // Lives to the end of open, so it covers both the fill and the outline of the preview.
        const PointerHidden hidden;
        const Rect preview = {at(frame.left, 8), at(below, 24), at(frame.right, -8), at(below, 54)};
        screen_driver.fill_rect(preview.left, preview.top, preview.right, preview.bottom, index_);
        screen_driver.frame_rect(preview.left, preview.top, preview.right, preview.bottom, ui_black());
        return true;
    }

    // True for "Ok".
    bool run() {
        for (;;) {
            const DialogPress press = next_dialog_press(window_);
            if (press.button != nullptr) return press.button == &ok_;
            ScrollBar* slider =
                (press.bits & kind_hscroll) != 0 ? find_scroll_bar(press.at, window_) : nullptr;
            if (slider != nullptr) {
                track_scroll_bar(*slider, press.bits);
                // The pointer's distance from the start of the array is the component number, 0 to
                // 2.
                moved(static_cast<int>(slider - sliders_));
            } else {
                beep();
            }
        }
    }

    void store() {
        for (int c = 0; c < components; ++c) entry_[c] = values_[c];
    }

    // Rereads entry_ rather than values_, so the hardware ends up agreeing with the palette
    // whichever button was pressed.
    void close() {
        close_window(window_);
        screen_driver.set_palette_entry(index_, entry_[0], entry_[1], entry_[2]);
    }

private:
    void show_number(int c) {
        std::snprintf(texts_[c], sizeof texts_[c], "%u", static_cast<unsigned>(values_[c]));
    }

    void moved(int c) {
        // The slider runs from 0 to 255, so the value fits a byte.
        values_[c] = static_cast<uint8_t>(sliders_[c].value);
        screen_driver.set_palette_entry(index_, values_[0], values_[1], values_[2]);
        show_number(c);
        draw_text_box(numbers_[c]);
    }

    uint8_t* entry_;
    uint16_t index_;
    uint8_t values_[components]{};
    char texts_[components][number_width + 1]{};
    WindowRecord window_{};
    Label title_{}, labels_[components]{};
    Button ok_{}, cancel_{};
    ScrollBar sliders_[components]{};
    TextBox numbers_[components]{};
};

} // namespace

bool edit_colour(uint8_t* palette, uint16_t index) {
    ColourEditor editor(palette, index);
    // Nothing has been loaded into the hardware when open fails, so there is nothing to undo and
    // close is skipped.
    if (!editor.open()) {
        beep();
        return false;
    }
    const bool ok = editor.run();
    if (ok) editor.store();
    editor.close();
    return ok;
}
