/*
 * Runs the "Set Gradient" dialog on the shared gradient_settings. set_gradient calls open and,
 * only if that succeeds, run, which polls keys and presses until dispatch reports "Ok". The angle
 * is written to the settings as soon as a box is chosen, while the two range values live as text
 * in their fields and are stored only when the dialog ends.
 */
#include "commands/gradient_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "imageops/gradient.h"
#include "screen/coordinate.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/dialog_keys.h"
#include "ui/drawing.h"
#include "ui/edit_field.h"
#include "ui/hit_test.h"
#include "ui/key_filters.h"
#include "ui/label.h"
#include "resources/messages.h"
#include "ui/window.h"

namespace {

constexpr Rect frame = {48, 48, 260, 246};
constexpr int16_t field_capacity = 6; // five digits and the NUL
constexpr uint16_t msg_set_gradient = 59, msg_minimum = 60, msg_maximum = 61;
constexpr int angle_count = 4;
constexpr const char* angle_labels[angle_count] = {"0 degrees", "90 degrees", "180 degrees", "270 degrees"};

// An edit is detected by comparing text with shown, so whatever rewrites text in code must copy it
// to shown as well.
struct RangeField {
    EditField field;
    char text[field_capacity];
    char shown[field_capacity]; // the text as last corrected
};

// An empty field reads as 0. Five digits can reach 99999, more than the 65535 a uint16_t holds, so
// values stay 32 bits wide until they are corrected.
uint32_t number_of(const RangeField& f) { return static_cast<uint32_t>(std::strtoul(f.text, nullptr, 10)); }

void show_number(RangeField& f, uint32_t value) {
    std::snprintf(f.text, sizeof f.text, "%u", value);
    std::memcpy(f.shown, f.text, sizeof f.shown);
    const auto length = static_cast<int16_t>(std::strlen(f.text));
    // The corrected text can be shorter than the typed one: when "00100" becomes "100", a caret at
    // 5 moves back to 3.
    if (f.field.caret > length) f.field.caret = length;
    draw_edit_field(f.field);
}

bool edited(const RangeField& f) { return std::strcmp(f.text, f.shown) != 0; }

// Both fields go through together, because the correction works on the pair and may change either
// one.
void correct(RangeField& minimum, RangeField& maximum) {
    uint32_t m = number_of(minimum), n = number_of(maximum);
    correct_gradient_range(m, n);
    show_number(minimum, m);
    show_number(maximum, n);
}

// The window's controls and the field texts are members, so the object must outlive the open
// window. open must have returned true before run is called.
class GradientDialog {
public:
    explicit GradientDialog(GradientSettings& settings) : settings_(settings) {}

    bool open() {
        if (!open_window(window_, frame, window_light_grey)) return false;
        add_label(window_, title_, at(frame.left, 16), at(frame.top, 10), message(msg_set_gradient),
                  control_enabled);
        add_button_row(window_, frame, {{ok_, msg_ok}});
        sunken_panel(at(frame.left, 8), at(frame.top, 28), at(frame.right, -8), at(frame.top, 108));
        // Box i stands for 90 * i degrees, so an angle of 180 checks box 2. The same rule turns a
        // box back into an angle in choose_angle.
        for (int i = 0; i < angle_count; ++i)
            add_check_box(window_, angles_[i], at(frame.left, 16), at(frame.top, 34 + 20 * i),
                          angle_labels[i], settings_.angle == 90 * i ? 1 : 0, control_enabled);
        sunken_panel(at(frame.left, 8), at(frame.top, 122), at(frame.right, -8), at(frame.top, 164));
        add_range(minimum_, minimum_label_, msg_minimum, at(frame.top, 130), settings_.minimum);
        add_range(maximum_, maximum_label_, msg_maximum, at(frame.top, 150), settings_.maximum);
        return true;
    }

    void run() {
        for (bool done = false; !done;) {
            dialog_keys(window_);
            Point p{};
            if (get_event(p) == 0) continue;
            // Comes before dispatch, so the fields show a corrected range before the press is
            // acted on. Typing alone corrects nothing, which leaves a half-typed number
            // undisturbed.
            if (edited(minimum_) || edited(maximum_)) correct(minimum_, maximum_);
            done = dispatch(p);
        }
        // Must precede close_window, since it redraws the fields. The numbers can still be read
        // afterwards, because the text belongs to this object and not to the window.
        correct(minimum_, maximum_);
        close_window(window_);
        settings_.minimum = static_cast<uint16_t>(number_of(minimum_));
        settings_.maximum = static_cast<uint16_t>(number_of(maximum_));
    }

private:
    void add_range(RangeField& f, Label& label, uint16_t slot, int16_t y, uint16_t value) {
        add_label(window_, label, at(frame.left, 16), y, message(slot), control_enabled);
        std::snprintf(f.text, sizeof f.text, "%u", value);
        // Makes the starting value count as unedited.
        std::memcpy(f.shown, f.text, sizeof f.shown);
        add_edit_field(window_, f.field, at(frame.left, 88), y, field_capacity, f.text, digits_filter,
                       control_enabled);
    }

    // True when "Ok" ends the dialog.
    bool dispatch(Point p) {
        const uint16_t bits = hit_test(p, window_);
        // "Ok" is the window's only button, so finding a button at the point is enough to know
        // which one it is.
        if ((bits & kind_button) != 0 && find_button(p, window_) != nullptr) {
            press_button(&ok_);
            return true;
        }
        // A hit bit alone is not enough: when the matching find function returns null, control
        // falls through to the next test and finally to the beep.
        if (CheckBox* box = (bits & kind_check_box) != 0 ? find_check_box(p, window_) : nullptr) {
            choose_angle(*box);
        } else if (EditField* field = (bits & kind_edit_field) != 0 ? find_edit_field(p, window_) : nullptr) {
            focus_edit_field(*field);
            draw_edit_field(*field);
            wait_for_release();
        } else {
            beep();
        }
        return false;
    }

    void choose_angle(CheckBox& box) {
        press_check_box(box);
        for (int i = 0; i < angle_count; ++i) {
            const uint8_t checked = &angles_[i] == &box ? 1 : 0;
            // Boxes already in the wanted state are neither redrawn nor stored. Moving from 0 to
            // 180 degrees clears box 0, checks box 2 and stores 90 * 2 = 180.
            if (angles_[i].checked == checked) continue;
            angles_[i].checked = checked;
            draw_check_box(angles_[i]);
            if (checked != 0) settings_.angle = static_cast<uint16_t>(90 * i);
        }
    }

    GradientSettings& settings_;
    WindowRecord window_{};
    Label title_{}, minimum_label_{}, maximum_label_{};
    Button ok_{};
    CheckBox angles_[angle_count]{};
    RangeField minimum_{}, maximum_{};
};

} // namespace

// Neither argument is used. When the window cannot open, the settings stay as they were.
void set_gradient(uint16_t, uint16_t) {
    GradientDialog dialog(gradient_settings);
    if (!dialog.open()) {
        beep();
        return;
    }
    dialog.run();
}
