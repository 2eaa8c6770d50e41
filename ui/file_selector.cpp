#include "ui/file_selector.h"

#include <cctype>
#include <cstring>

#include "platform/desktop_input.h"
#include "platform/dos_path.h"
#include "screen/coordinate.h"
#include "screen/pointer_shapes.h"
#include "ui/button.h"
#include "ui/dialog_keys.h"
#include "ui/edit_field.h"
#include "ui/file_selector_listing.h"
#include "ui/file_selector_path.h"
#include "ui/hit_test.h"
#include "ui/key_filters.h"
#include "ui/label.h"
#include "ui/list.h"
#include "resources/messages.h"
#include "ui/scroll_bar.h"
#include "ui/text_box.h"
#include "ui/window.h"

namespace {

constexpr int16_t list_width = selector_entry_size - 1;
constexpr int16_t list_rows = 14;
constexpr size_t path_box_width = 35;
constexpr const char* drive_error_text = "Error reading drive";
constexpr const char* path_too_long_text = "Path too long";

Rect offset_rect(int16_t x, int16_t y, int l, int t, int r, int b) {
    return {at(x, l), at(y, t), at(x, r), at(y, b)};
}

// A small box over the selector with one line and "Ok"; returns once "Ok"
// has been pressed (or Enter typed).
void selector_notice(int16_t x, int16_t y, const char* text) {
    WindowRecord window{};
    if (!open_window(window, offset_rect(x, y, 16, 8, 240, 72), window_light_grey)) {
        beep();
        return;
    }
    Button ok{};
    ok.rect = offset_rect(x, y, 184, 47, 216, 62);
    add_button(window, ok, message(msg_ok), control_enabled);
    Label label{};
    add_label(window, label, at(x, 64), at(y, 18), text, control_enabled);
    for (;;) {
        dialog_keys(window);
        Point p{};
        if (get_event(p) == 0) continue;
        if ((hit_test(p, window) & kind_button) != 0 && find_button(p, window) == &ok) break;
        beep();
    }
    press_button(&ok);
    close_window(window);
}

enum class Outcome { cancelled, chosen };

struct Selector {
    WindowRecord window{};
    Button ok{}, cancel{};
    TextBox path_box{};
    EditField name_field{};
    List list{};
    ScrollBar bar{};
    char* path;
    char* name;
    int16_t x, y;

    void add_controls() {
        ok.rect = offset_rect(x, y, 168, 155, 200, 170);
        add_button(window, ok, message(msg_ok), control_enabled);
        cancel.rect = offset_rect(x, y, 216, 155, 280, 170);
        add_button(window, cancel, message(msg_cancel), control_enabled);
        add_text_box(window, path_box, at(x, 8), at(y, 8), path_box_width,
                     selector_path_tail(path, path_box_width), 0);
        add_edit_field(window, name_field, at(x, 184), at(y, 35), file_selector_field_capacity, name,
                       file_name_filter, control_enabled);
        add_list(window, list, at(x, 8), at(y, 34), list_width, list_rows, 0, 0, nullptr);
        add_vscroll(window, bar, list.rect.right, list.rect.top,
                    static_cast<int16_t>(list.rect.bottom - list.rect.top), 0, 0, 0, control_shown_disabled);
    }

    void show_listing(const SelectorListing& listing) {
        list.items = listing.entries;
        list.count = listing.count;
        list.first = 0;
        const bool scrolls = listing.count > list_rows;
        bar.maximum = scrolls ? static_cast<int16_t>(listing.count - list_rows) : 0;
        bar.enabled = scrolls ? control_enabled : control_shown_disabled;
        bar.value = 0;
        set_scroll_value(bar, 0);
        draw_list(list);
        draw_vscroll(bar);
    }

    void show_path_and_name() {
        path_box.text = selector_path_tail(path, path_box_width);
        draw_text_box(path_box);
        name_field.caret = 0;
        draw_edit_field(name_field);
    }

    // A click on the list: the first click on an entry only selects it; a
    // click on the entry the name already holds acts as "Ok".
    bool list_click_acts() {
        char before[file_selector_name_size];
        std::memcpy(before, name, sizeof before);
        if (!click_list(list, name)) return false;
        const auto length = static_cast<int16_t>(std::strlen(name));
        if (name_field.caret > length) name_field.caret = length;
        draw_edit_field(name_field);
        return name[0] != '\0' && std::strcmp(name, before) == 0;
    }

    // The dialog loop until "Cancel", or "Ok" (pressed or by a second click).
    Outcome run() {
        for (;;) {
            dialog_keys(window);
            if (wheel_scroll_bar(bar, take_wheel_notches().down)) {
                list.first = bar.value;
                draw_list(list);
            }
            Point p{};
            if (get_event(p) == 0) continue;
            const uint16_t bits = hit_test(p, window);
            if ((bits & kind_button) != 0) {
                Button* pressed = find_button(p, window);
                press_button(pressed);
                if (pressed == &cancel) return Outcome::cancelled;
                if (pressed == &ok) return Outcome::chosen;
            } else if ((bits & kind_vscroll) != 0) {
                ScrollBar* found = find_scroll_bar(p, window);
                if (found == nullptr) {
                    beep();
                    continue;
                }
                track_scroll_bar(*found, bits);
                list.first = bar.value;
                draw_list(list);
            } else if ((bits & kind_list) != 0) {
                if (list_click_acts()) return Outcome::chosen;
            } else if ((bits & kind_edit_field) != 0) {
                EditField* field = find_edit_field(p, window);
                if (field == nullptr) continue;
                focus_edit_field(*field);
                draw_edit_field(*field);
            } else {
                beep();
            }
        }
    }

    // Moves to the directory or drive the name holds. A drive that cannot
    // be read, or a path that would not fit, leaves the path as it was.
    void move() {
        if (name[0] == '\\') {
            const char* directory = name + 1;
            if (std::strcmp(directory, "..") == 0)
                selector_enter_parent(path);
            else if (!selector_enter_directory(path, directory))
                selector_notice(x, y, path_too_long_text);
        } else {
            const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[2])));
            if (letter < 'A' || letter > 'Z' || drive_fails(static_cast<uint8_t>(letter - 'A')))
                selector_notice(x, y, drive_error_text);
            else
                selector_enter_drive(path, letter);
        }
        name[0] = '\0';
        show_path_and_name();
    }
};

bool is_move(const char* name) { return name[0] == '\\' || name[0] == '['; }

} // namespace

bool drive_fails(uint8_t drive) { return !dos_drive_ready(drive); }

char file_select(char* path, char* name, int16_t x, int16_t y, const char* drives, FileNameFilter filter) {
    name[0] = '\0';
    Selector selector{};
    selector.path = path;
    selector.name = name;
    selector.x = x;
    selector.y = y;
    if (!open_window(selector.window, offset_rect(x, y, 0, 0, 300, 180), window_light_grey)) {
        beep();
        return 0;
    }
    selector.add_controls();
    for (;;) {
        busy_pointer();
        SelectorListing listing = list_selector_folder(path, drives, filter);
        arrow_pointer();
        selector.show_listing(listing);
        const Outcome outcome = selector.run();
        listing = free_selector_listing(listing);
        selector.list.items = nullptr;
        if (outcome == Outcome::cancelled) name[0] = '\0';
        if (outcome == Outcome::cancelled || !is_move(name)) break;
        selector.move();
    }
    close_window(selector.window);
    return name[0];
}
