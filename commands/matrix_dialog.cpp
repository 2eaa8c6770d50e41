/*
 * Asks for a block size with a row of radio boxes and returns it as a number. ask_matrix_size
 * opens the window first, then adds the controls, runs the press loop and closes the window again;
 * the choice is held as an index in the dialog record until "Ok" converts it.
 */
#include "commands/matrix_dialog.h"

#include "screen/coordinate.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/dialog_press.h"
#include "ui/drawing.h"
#include "ui/hit_test.h"
#include "ui/label.h"
#include "resources/messages.h"
#include "ui/row_choice.h"
#include "ui/window.h"

namespace {

constexpr Rect frame = {48, 56, 300, 200};
constexpr uint16_t msg_matrix_size = 118;
constexpr int size_count = 4;
constexpr const char* size_labels[size_count] = {"2 X 2", "4 X 4", "8 X 8", "16 X 16"};

struct MatrixDialog {
    WindowRecord window{};
    Label title{};
    Button ok{}, cancel{};
    CheckBox sizes[size_count]{};
    // Index into sizes and size_labels, and also the shift count that gives the result, so the
    // labels must stay in order of doubling size.
    int chosen = 0;

    void add_controls() {
        add_label(window, title, at(frame.left, 16), at(frame.top, 16), message(msg_matrix_size),
                  control_enabled);
        add_button_row(window, frame, {{ok, msg_ok}, {cancel, msg_cancel}});
        // The four boxes start 36, 56, 76 and 96 below the frame's top, inside this panel, which
        // ends at 114.
        sunken_panel(at(frame.left, 8), at(frame.top, 28), at(frame.right, -8), at(frame.top, 114));
        for (int i = 0; i < size_count; ++i)
            add_check_box(window, sizes[i], at(frame.left, 16), at(frame.top, 36 + 20 * i), size_labels[i],
                          i == chosen ? 1 : 0, control_enabled);
    }

    // The block size, or 0 for "Cancel".
    uint16_t run() {
        const auto mark = [](CheckBox& record, bool on) { record.checked = on ? 1 : 0; };
        for (;;) {
            const DialogPress press = next_dialog_press(window);
            // Index 0 gives 2, index 2 gives 8 and index 3 gives 16.
            if (press.button == &ok) return static_cast<uint16_t>(2u << chosen);
            if (press.button == &cancel) return 0;
            CheckBox* box = (press.bits & kind_check_box) != 0 ? find_check_box(press.at, window) : nullptr;
            // A press that finds no box beeps and leaves the choice as it was.
            if (box != nullptr)
                chosen = choose_in_row(sizes, chosen, *box, press_check_box, mark, draw_check_box);
            else
                beep();
        }
    }
};

} // namespace

uint16_t ask_matrix_size() {
    MatrixDialog dialog;
    if (!open_window(dialog.window, frame, window_light_grey)) {
        beep();
        return 0;
    }
    dialog.add_controls();
    const uint16_t size = dialog.run();
    close_window(dialog.window);
    return size;
}
