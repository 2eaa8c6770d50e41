/*
 * Prints the open picture after asking for a printer type and a number of copies. The driver is
 * loaded before the dialog, because the type names it yields decide how many rows there are and
 * how tall the window is. The copies field is corrected after every press, so the text shown and
 * the count used agree. A chosen printer type goes straight into the configuration, while the
 * count goes to print_job after "Ok".
 */
#include "commands/print_command.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "print/print_job.h"
#include "print/printer_types.h"
#include "resources/config_block.h"
#include "screen/coordinate.h"
#include "screen/pointer_shapes.h"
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

constexpr uint16_t msg_print = 50, msg_copies = 51;
constexpr int16_t copies_capacity = 4; // three digits and the NUL
constexpr uint16_t most_copies = 99;
// Pixels allowed per character of the label when the copies field is placed after it.
constexpr int16_t cell = 8;

struct PrintDialog {
    WindowRecord window{};
    Rect frame{};
    // Number of rows in use; it must be set, along with frame and names, before add_controls runs.
    uint16_t types = 0;
    PrinterModeName names[printer_type_count]{};
    CheckBox type_boxes[printer_type_count]{};
    Label title{}, copies_label{};
    EditField copies_field{};
    char copies_text[copies_capacity]{};
    Button ok{}, cancel{};

    void add_controls() {
        add_label(window, title, at(frame.left, 8), at(frame.top, 10), message(msg_print), control_enabled);
        sunken_panel(at(frame.left, 8), at(frame.top, 28), at(frame.right, -8),
                     at(frame.top, 48 + 20 * types));
        // A configured type outside the list matches no row, and the dialog then opens with no box
        // checked.
        for (uint16_t j = 0; j < types; ++j)
            add_check_box(window, type_boxes[j], at(frame.left, 16), at(frame.top, 34 + 20 * j), names[j],
                          j == config_block.default_printer ? 1 : 0, control_enabled);
        const char* label = message(msg_copies);
        // The window grows by 20 for each type, so measuring from the bottom keeps this line just
        // under the last type: with 3 types the bottom is 208 and the line is at 128, while the
        // last box is at 110.
        const int16_t label_x = at(frame.left, 16), y = at(frame.bottom, -80);
        add_label(window, copies_label, label_x, y, label, control_enabled);
        show_copies(1);
        // A six-character label puts the field 6 * 8 + 8 = 56 pixels to the right of the label's
        // start.
        add_edit_field(window, copies_field, at(label_x, cell * static_cast<int>(std::strlen(label)) + cell),
                       y, copies_capacity, copies_text, digits_filter, control_enabled);
        add_button_row(window, frame, {{ok, msg_ok}, {cancel, msg_cancel}});
    }

    void show_copies(uint16_t copies) {
        // The remainder keeps the number to three digits, as many as the buffer holds beside its
        // NUL.
        std::snprintf(copies_text, sizeof copies_text, "%u", static_cast<unsigned>(copies % 1000));
    }

    // Re-reads the field and shows the corrected count.
    uint16_t read_copies() {
        const uint16_t copies = copies_from(static_cast<uint32_t>(std::strtoul(copies_text, nullptr, 10)));
        char before[copies_capacity];
        std::memcpy(before, copies_text, sizeof before);
        show_copies(copies);
        // The field is redrawn just when its text changed. The caret moves to the end, since the
        // new text may be shorter than the old caret position.
        if (std::strcmp(before, copies_text) != 0) {
            copies_field.caret = static_cast<int16_t>(std::strlen(copies_text));
            draw_edit_field(copies_field);
        }
        return copies;
    }

    // The pressed type becomes the printer type at once.
    void choose(CheckBox& box) {
        const auto check = [](CheckBox& record, bool on) { record.checked = on ? 1 : 0; };
        const uint16_t current = config_block.default_printer;
        // Moving the mark needs a valid current row to clear. When the configured type is outside
        // the list there is none, so the other branch only sets the pressed box.
        if (current < types) {
            choose_in_row(type_boxes, current, box, press_check_box, check, draw_check_box);
        } else {
            press_check_box(box);
            check(box, true);
            draw_check_box(box);
        }
        // Written while the dialog is still open, so "Cancel" does not bring the former type back.
        config_block.default_printer = static_cast<uint16_t>(&box - type_boxes);
    }

    // Runs until "Ok" (true) or "Cancel" (false).
    bool run() {
        for (;;) {
            const DialogPress press = next_dialog_press(window);
            // Comes before the press is handled, so the count is already corrected when a button
            // ends the loop.
            read_copies();
            if (press.button != nullptr) return press.button == &ok;
            const uint16_t bits = press.bits;
            if (CheckBox* box = (bits & kind_check_box) != 0 ? find_check_box(press.at, window) : nullptr) {
                choose(*box);
            } else if ((bits & kind_edit_field) != 0 && find_edit_field(press.at, window) != nullptr) {
                focus_edit_field(copies_field);
                draw_edit_field(copies_field);
                wait_for_release();
            } else {
                beep();
            }
        }
    }
};

// Empties the keyboard buffer, so keys typed during the dialog or the printing do not reach
// whatever reads the keyboard next.
void discard_keys() {
    while (bios_key_waiting()) bios_key_read();
}

} // namespace

// Limits the count to 1 to 99, although the field has room for three digits; 0, which an empty
// field also yields, counts as one copy.
uint16_t copies_from(uint32_t typed) {
    if (typed == 0) return 1;
    return typed > most_copies ? most_copies : static_cast<uint16_t>(typed);
}

void print_command(uint16_t, uint16_t) {
    if (app_state.picture_open == 0) return;
    if (app_state.canvas_newer != 0) store_canvas();

    PrintDialog dialog;
    busy_pointer();
    PrinterDriver* driver = load_printer_driver();
    dialog.types = printer_type_names(driver, dialog.names);
    arrow_pointer();
    // The height follows the number of types, so this has to wait until the names have been read.
    dialog.frame = {56, 36, 316, at(148, 20 * dialog.types)};

    if (open_window(dialog.window, dialog.frame, window_light_grey)) {
        dialog.add_controls();
        if (dialog.run()) {
            // The field was corrected on the press that ended the dialog, so this reading yields
            // the count that is on the screen.
            const uint16_t result = print_job(dialog.read_copies(), driver);
            if (result != 0) error_box(result);
        }
        close_window(dialog.window);
    } else {
        beep();
    }
    // From here on the steps are shared by printing, "Cancel" and a window that did not open, so
    // the driver is released on each of these paths.
    discard_keys();
    release_printer_driver(driver);
}
