/*
 * Lets the user pick the current file type from the registered formats, shown as a column of check
 * boxes of which one is marked. set_file_type allocates one box per format, opens a window whose
 * height follows their number, and runs it until OK. A box's index is also its format's index in
 * format_table, which ties the marks, the names and the extension together.
 */
#include "commands/command_file_type.h"

#include <cstring>
#include <new>

#include "commands/command_state.h"
#include "files/format_table.h"
#include "platform/dos_memory.h"
#include "screen/coordinate.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/dialog_press.h"
#include "ui/drawing.h"
#include "ui/hit_test.h"
#include "ui/label.h"
#include "ui/message_box.h"
#include "resources/messages.h"
#include "ui/row_choice.h"
#include "ui/window.h"

namespace {

constexpr uint16_t msg_set_file_type = 21;
constexpr int16_t row_spacing = 20;

// The format that starts marked: the first of the current file type.
uint16_t marked_format() {
    const std::string type = current_file_type();
    for (uint16_t i = 0; i < format_table.count; ++i)
        if (type == format_table.records[i].extension) return i;
    // When no format has the current type, the first one starts marked, though the type itself
    // stays unchanged until a box is pressed.
    return 0;
}

struct FileTypeDialog {
    WindowRecord window{};
    Label title{};
    Button ok{};
    CheckBox* boxes = nullptr; // one per registered format
    uint16_t count = 0;
    uint16_t chosen = 0;

    // The count must be set before this is asked for. Three formats give a bottom edge of 120 + 60
    // = 180.
    Rect frame() const { return {48, 56, 300, static_cast<int16_t>(120 + row_spacing * count)}; }

    void add_controls() {
        const Rect f = frame();
        add_label(window, title, at(f.left, 16), at(f.top, 16), message(msg_set_file_type), control_enabled);
        // For three formats the boxes start at offsets 36, 56 and 76, and the panel reaches to 94.
        sunken_panel(at(f.left, 8), at(f.top, 28), at(f.right, -8), at(f.top, 34 + row_spacing * count));
        for (uint16_t i = 0; i < count; ++i)
            add_check_box(window, boxes[i], at(f.left, 16), at(f.top, 36 + row_spacing * i),
                          format_table.records[i].name, i == chosen ? 1 : 0, control_enabled);
        button_rect(ok.rect, message(msg_ok), at(f.left, 16), at(f.bottom, -23));
        add_button(window, ok, message(msg_ok), control_enabled);
    }

    void choose(CheckBox& box) {
        const auto mark = [](CheckBox& record, bool on) { record.checked = on ? 1 : 0; };
        chosen =
            static_cast<uint16_t>(choose_in_row(boxes, chosen, box, press_check_box, mark, draw_check_box));
        // The type changes with the press itself, so OK only closes the window and there is
        // nothing to cancel.
        set_current_file_type(format_table.records[chosen].extension);
    }

    void run() {
        for (;;) {
            const DialogPress press = next_dialog_press(window);
            if (press.button == &ok) return;
            // The window is searched for a box only when the press was on a check box; a null
            // result ends in the beep.
            CheckBox* box = (press.bits & kind_check_box) != 0 ? find_check_box(press.at, window) : nullptr;
            if (box != nullptr)
                choose(*box);
            else
                beep();
        }
    }
};

} // namespace

void set_file_type() {
    FileTypeDialog dialog;
    dialog.count = format_table.count;
    // Without formats there would be no record to mark or to take an extension from.
    if (dialog.count == 0) {
        beep();
        return;
    }
    void* records = dos_alloc(sizeof(CheckBox) * dialog.count);
    if (records == nullptr) {
        error_box(error_no_memory);
        return;
    }
    // The boxes are built inside the allocated block, and dos_free later runs no destructors, so
    // CheckBox must not come to own anything.
    dialog.boxes = new (records) CheckBox[dialog.count]{};
    // The mark is settled before add_controls, which draws on it to check one box.
    dialog.chosen = marked_format();
    if (open_window(dialog.window, dialog.frame(), window_light_grey)) {
        dialog.add_controls();
        dialog.run();
        close_window(dialog.window);
    } else {
        beep();
    }
    // Freed only after the window is closed, because its check boxes lie in this memory.
    dos_free(records);
}
