/*
 * Flips the drawing grid from the menu and runs a small modal dialog that edits its two spacings.
 * The dialog's controls are records on the stack of set_grid_size, and the typed digits live in
 * their text buffers, so the values can still be read after the window is closed. There is no way
 * to back out: once the window has opened, the loop ends with "Ok" and both spacings are written
 * back.
 */
#include "commands/grid_settings_command.h"

#include <cstdio>
#include <cstdlib>

#include "imageops/grid_settings.h"
#include "screen/coordinate.h"
#include "ui/button.h"
#include "ui/dialog_press.h"
#include "ui/drawing.h"
#include "ui/edit_field.h"
#include "ui/hit_test.h"
#include "ui/key_filters.h"
#include "ui/label.h"
#include "ui/menu_static.h"
#include "resources/messages.h"
#include "ui/window.h"

namespace {

constexpr Rect frame = {56, 56, 280, 162};
constexpr int16_t field_capacity = 6; // five digits and the NUL
constexpr uint16_t msg_set_grid_size = 44, msg_horizontal = 45, msg_vertical = 46;

// One numeric field with its caption; text is the buffer that the edit field works on and that
// typed_spacing parses later.
struct SpacingField {
    EditField field;
    Label label;
    char text[field_capacity];
};

void add_spacing_field(WindowRecord& window, SpacingField& s, int16_t y, uint16_t value,
                       uint16_t label_slot) {
    // The number is put in the buffer before the field is added, so the field starts with the
    // current spacing.
    std::snprintf(s.text, sizeof s.text, "%d", value);
    add_edit_field(window, s.field, at(frame.left, 16), y, field_capacity, s.text, digits_filter,
                   control_enabled);
    add_label(window, s.label, at(s.field.frame.right, 16), y, message(label_slot), control_enabled);
}

// A field left empty parses as 0 and becomes 1 through grid_spacing_from; 70 becomes 32.
uint16_t typed_spacing(const SpacingField& s) {
    return grid_spacing_from(static_cast<uint32_t>(std::strtoul(s.text, nullptr, 10)));
}

} // namespace

void toggle_grid(uint16_t, uint16_t) {
    set_entry_state(extra_menu, extra_grid, grid_toggle() ? marker_checked : marker_enabled);
}

void set_grid_size(uint16_t, uint16_t) {
    WindowRecord window{};
    if (!open_window(window, frame, window_light_grey)) {
        beep();
        return;
    }
    Label title{};
    add_label(window, title, at(frame.left, 8), at(frame.top, 10), message(msg_set_grid_size),
              control_enabled);
    sunken_panel(at(frame.left, 8), at(frame.top, 28), at(frame.right, -8), at(frame.top, 70));
    Button ok{};
    add_button_row(window, frame, {{ok, msg_ok}});
    SpacingField horizontal{}, vertical{};
    add_spacing_field(window, horizontal, at(frame.top, 38), grid_settings.horizontal, msg_horizontal);
    add_spacing_field(window, vertical, at(frame.top, 54), grid_settings.vertical, msg_vertical);

    for (bool done = false; !done;) {
        const DialogPress press = next_dialog_press(window);
        if (press.button != nullptr) {
            done = true; // "Ok" is the window's one button
        } else if (EditField* field =
                       (press.bits & kind_edit_field) != 0 ? find_edit_field(press.at, window) : nullptr) {
            focus_edit_field(*field);
            draw_edit_field(*field);
            wait_for_release();
        } else {
            beep();
        }
    }
    close_window(window);
    // Both values pass through the limits again here, so grid_settings receives a spacing from 1
    // to 32.
    grid_settings.horizontal = typed_spacing(horizontal);
    grid_settings.vertical = typed_spacing(vertical);
}
