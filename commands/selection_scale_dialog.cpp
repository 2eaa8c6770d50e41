#include "commands/selection_scale_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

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
#include "ui/window.h"

namespace {

constexpr Rect frame = {56, 48, 288, 180};
constexpr int16_t field_capacity = 7;
constexpr uint16_t msg_horizontal = 45, msg_vertical = 46, msg_set_scale_factor = 55, msg_anamorphic = 56;
constexpr double smallest_factor = 0.1, largest_factor = 10.0;

struct FactorField {
    EditField field;
    Label label;
    char text[field_capacity];
    char shown[field_capacity]; // the text as last written by the dialog

    double value() const { return std::strtod(text, nullptr); }
    bool edited() const { return std::strcmp(text, shown) != 0; }
    void keep() { std::memcpy(shown, text, sizeof shown); }
    void show(double factor) {
        std::snprintf(text, sizeof text, "%3.1f", factor);
        keep();
        const auto length = static_cast<int16_t>(std::strlen(text));
        if (field.caret > length) field.caret = length;
    }
};

// The factor the field holds, or 1.0 after "Bad value".
bool valid_factor(const FactorField& f, double& factor) {
    const double value = f.value();
    if (value < smallest_factor || value > largest_factor) {
        message_box(message(msg_bad_value));
        factor = 1.0;
        return false;
    }
    factor = value;
    return true;
}

class ScaleDialog {
public:
    bool open(double horizontal, double vertical) {
        if (!open_window(window_, frame, window_light_grey)) return false;
        add_label(window_, title_, at(frame.left, 8), at(frame.top, 10), message(msg_set_scale_factor),
                  control_enabled);
        sunken_panel(at(frame.left, 8), at(frame.top, 28), at(frame.right, -8), at(frame.top, 96));
        add_factor(horizontal_, at(frame.top, 40), horizontal, msg_horizontal);
        add_factor(vertical_, at(frame.top, 60), vertical, msg_vertical);
        add_check_box(window_, anamorphic_, at(frame.left, 16), at(frame.top, 80), message(msg_anamorphic), 0,
                      control_enabled);
        add_button_row(window_, frame, {{ok_, msg_ok}, {cancel_, msg_cancel}});
        return true;
    }

    // True for "Ok" with both factors valid.
    bool run(double& horizontal, double& vertical) {
        bool ok = false;
        for (bool done = false; !done;) {
            const DialogPress press = next_dialog_press(window_);
            follow_edits();
            if (press.button != nullptr) {
                ok = press.button == &ok_;
                done = true;
            } else {
                act_on(press);
            }
        }
        close_window(window_);
        if (!ok) return false;
        const bool horizontal_valid = valid_factor(horizontal_, horizontal);
        const bool vertical_valid = valid_factor(vertical_, vertical);
        return horizontal_valid && vertical_valid;
    }

private:
    void add_factor(FactorField& f, int16_t y, double factor, uint16_t label_slot) {
        f.show(factor);
        add_edit_field(window_, f.field, at(frame.left, 16), y, field_capacity, f.text, decimal_filter,
                       control_enabled);
        add_label(window_, f.label, at(frame.left, 80), y, message(label_slot), control_enabled);
    }

    // Unless "Anamorphic" is ticked, an edited field's number becomes both
    // factors and both fields show it.
    void follow_edits() {
        FactorField* edited = horizontal_.edited() ? &horizontal_ : vertical_.edited() ? &vertical_ : nullptr;
        if (edited == nullptr) return;
        if (anamorphic_.checked == 0) {
            const double factor = edited->value();
            for (FactorField* f : {&horizontal_, &vertical_}) {
                f->show(factor);
                draw_edit_field(f->field);
            }
        }
        horizontal_.keep();
        vertical_.keep();
    }

    void act_on(const DialogPress& press) {
        if (CheckBox* box =
                (press.bits & kind_check_box) != 0 ? find_check_box(press.at, window_) : nullptr) {
            press_check_box(*box);
            box->checked = box->checked != 0 ? 0 : 1;
            draw_check_box(*box);
        } else if (EditField* field =
                       (press.bits & kind_edit_field) != 0 ? find_edit_field(press.at, window_) : nullptr) {
            focus_edit_field(*field);
            draw_edit_field(*field);
            wait_for_release();
        } else {
            beep();
        }
    }

    WindowRecord window_{};
    Label title_{};
    FactorField horizontal_{}, vertical_{};
    CheckBox anamorphic_{};
    Button ok_{}, cancel_{};
};

} // namespace

bool ask_scale_factors(double& horizontal, double& vertical) {
    ScaleDialog dialog;
    if (!dialog.open(horizontal, vertical)) {
        beep();
        return false;
    }
    return dialog.run(horizontal, vertical);
}
