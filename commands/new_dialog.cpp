/*
 * Collects the size and colour depth of a new picture in a modal dialog. new_dialog opens the
 * window, adds the controls with their starting values, loops over presses until a button ends it,
 * and then converts the texts and the chosen row into the caller's structure. The sides are
 * returned unchecked, so a caller has to pass them to new_size_allowed itself.
 */
#include "commands/new_dialog.h"

#include <cstdio>
#include <cstdlib>

#include "resources/config_block.h"
#include "screen/coordinate.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/dialog_press.h"
#include "ui/drawing.h"
#include "ui/edit_field.h"
#include "ui/hit_test.h"
#include "ui/key_filters.h"
#include "ui/label.h"
#include "ui/message_box.h"
#include "resources/messages.h"
#include "ui/row_choice.h"
#include "ui/window.h"

namespace {

constexpr Rect frame = {48, 48, 270, 284};
constexpr int16_t field_capacity = 6; // five digits and the NUL
constexpr uint16_t depth_count = 8;
constexpr uint16_t smallest_side = 32, largest_side = 32759;
constexpr uint16_t msg_horizontal = 45, msg_vertical = 46, msg_new = 48, msg_colours = 113;
// Twice message_size, to leave room for the count; colours_label still stops at this limit.
constexpr int label_size = 2 * message_size;

struct SizeField {
    EditField field;
    Label label;
    char text[field_capacity];
};

// Fills the text buffer first, since the edit field is created on it, and places the caption from
// the field's right edge, which is known after the field has been added.
void add_size_field(WindowRecord& window, SizeField& s, int16_t y, uint16_t value, uint16_t slot) {
    std::snprintf(s.text, sizeof s.text, "%u", static_cast<unsigned>(value));
    add_edit_field(window, s.field, at(frame.left, 16), y, field_capacity, s.text, digits_filter,
                   control_enabled);
    add_label(window, s.label, at(s.field.frame.right, 12), y, message(slot), control_enabled);
}

// Five digits can exceed 16 bits, and the cast keeps the low 16: 99999 becomes 34463, which
// new_size_allowed refuses. An empty field gives 0, refused as well.
uint16_t typed_side(const SizeField& s) { return static_cast<uint16_t>(std::strtoul(s.text, nullptr, 10)); }

// "%u colours" of the message table with the count put in.
void colours_label(char* out, unsigned count) {
    char number[8];
    std::snprintf(number, sizeof number, "%u", count);
    const char* pattern = message(msg_colours);
    int n = 0;
    // The pattern is copied by hand, so text from the message table never serves as a printf
    // format. Both loops stop one short of label_size, which keeps a place for the NUL; a longer
    // label is cut.
    for (const char* p = pattern; *p != '\0' && n < label_size - 1; ++p) {
        if (p[0] == '%' && p[1] == 'u') {
            for (const char* d = number; *d != '\0' && n < label_size - 1; ++d) out[n++] = *d;
            // Skips the "%"; the loop's own step then skips the "u".
            ++p;
        } else {
            out[n++] = *p;
        }
    }
    out[n] = '\0';
}

struct NewDialog {
    WindowRecord window{};
    Label title{};
    Button ok{}, cancel{};
    SizeField width{}, height{};
    CheckBox colours[depth_count]{};
    // The built captions are kept in the dialog record, so they last as long as the boxes that
    // show them.
    char labels[depth_count][label_size]{};
    // Row index of the marked box, one less than the depth: the starting 7 stands for 8 bits, or
    // 256 colours.
    uint16_t chosen = depth_count - 1;

    void add_controls() {
        add_label(window, title, at(frame.left, 8), at(frame.top, 10), message(msg_new), control_enabled);
        add_button_row(window, frame, {{ok, msg_ok}, {cancel, msg_cancel}});
        add_size_field(window, width, at(frame.top, 32), config_block.new_width, msg_horizontal);
        add_size_field(window, height, at(frame.top, 50), config_block.new_depth, msg_vertical);
        for (uint16_t i = 0; i < depth_count; ++i) {
            // Row 0 gives 2 colours, row 3 gives 16 and row 7 gives 256.
            colours_label(labels[i], 2u << i);
            add_check_box(window, colours[i], at(frame.left, 16), at(frame.top, 72 + 17 * i), labels[i],
                          i == chosen ? 1 : 0, control_enabled);
        }
    }

    void choose(CheckBox& box) {
        const auto check = [](CheckBox& record, bool on) { record.checked = on ? 1 : 0; };
        chosen = static_cast<uint16_t>(
            choose_in_row(colours, chosen, box, press_check_box, check, draw_check_box));
    }

    // True for "Ok", false for "Cancel".
    bool run() {
        for (;;) {
            const DialogPress press = next_dialog_press(window);
            // The row holds two buttons, so a button other than "Ok" is "Cancel".
            if (press.button != nullptr) return press.button == &ok;
            const uint16_t bits = press.bits;
            const Point p = press.at;
            if (CheckBox* box = (bits & kind_check_box) != 0 ? find_check_box(p, window) : nullptr) {
                choose(*box);
            } else if (EditField* field =
                           (bits & kind_edit_field) != 0 ? find_edit_field(p, window) : nullptr) {
                // The field under the press takes the focus and is redrawn, and the button must be
                // up again before the next press is asked for.
                focus_edit_field(*field);
                draw_edit_field(*field);
                wait_for_release();
            } else {
                beep();
            }
        }
    }
};

} // namespace

bool new_size_allowed(uint16_t side) { return side >= smallest_side && side <= largest_side; }

bool new_dialog(NewPictureChoice* choice) {
    NewDialog dialog;
    if (!open_window(dialog.window, frame, window_light_grey)) {
        beep();
        return false;
    }
    dialog.add_controls();
    const bool ok = dialog.run();
    close_window(dialog.window);
    // After "Cancel" the caller's structure is left untouched.
    if (!ok) return false;
    choice->width = typed_side(dialog.width);
    choice->height = typed_side(dialog.height);
    choice->depth = static_cast<uint16_t>(dialog.chosen + 1);
    return true;
}
