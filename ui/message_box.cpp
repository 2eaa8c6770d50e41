#include "ui/dialog_press.h"
#include "ui/message_box.h"

#include <cstring>

#include "screen/pointer_shapes.h"
#include "ui/button.h"
#include "ui/drawing.h"
#include "ui/emblem.h"
#include "ui/icon_button.h"
#include "ui/label.h"
#include "resources/messages.h"
#include "ui/window.h"

namespace {

constexpr Rect box_content = {48, 70, 350, 145};
constexpr int16_t emblem_x = 56, emblem_y = 80;
constexpr int16_t first_button_x = 56;
constexpr int16_t button_y = 145 - 23;
constexpr int16_t button_gap = 8;
constexpr int16_t label_x = 104;
constexpr Rect text_panel = {96, 78, 330, 114};
constexpr int max_buttons = 3;
constexpr int max_lines = 3;

struct BoxLine {
    const char* text;
    int16_t y;
};

// Shows the box and returns the chosen button's number (1 for the first),
// or 0 when the window could not be opened.
uint16_t run_box(const uint16_t* button_slots, int buttons, const BoxLine* lines, int line_count) {
    WindowRecord window{};
    if (!open_window(window, box_content, window_light_grey)) {
        beep();
        return 0;
    }
    IconButton emblem{};
    add_icon_button(window, emblem, emblem_x, emblem_y, message_emblem, 0, nullptr, control_shown_disabled,
                    0);
    Button button[max_buttons]{};
    int16_t x = first_button_x;
    for (int i = 0; i < buttons; ++i) {
        const char* label = message(button_slots[i]);
        button_rect(button[i].rect, label, x, button_y);
        add_button(window, button[i], label, control_enabled);
        x = static_cast<int16_t>(button[i].rect.right + button_gap);
    }
    sunken_panel(text_panel.left, text_panel.top, text_panel.right, text_panel.bottom);
    Label label[max_lines]{};
    for (int i = 0; i < line_count; ++i)
        add_label(window, label[i], label_x, lines[i].y, lines[i].text, control_enabled);

    Button* pressed = nullptr;
    while ((pressed = next_dialog_press(window).button) == nullptr) beep();
    const auto chosen = static_cast<uint16_t>(pressed - button + 1);
    close_window(window);
    return chosen;
}

} // namespace

void format_with_text(char* out, int size, const char* pattern, const char* text) {
    int n = 0;
    bool substituted = false;
    const auto put = [&](char c) {
        if (n < size - 1) out[n++] = c;
    };
    for (const char* p = pattern; *p != '\0'; ++p) {
        if (!substituted && p[0] == '%' && p[1] == 's') {
            for (const char* t = text; *t != '\0'; ++t) put(*t);
            substituted = true;
            ++p;
        } else {
            put(*p);
        }
    }
    out[n] = '\0';
}

void message_box(const char* text) {
    arrow_pointer();
    const uint16_t buttons[] = {msg_ok};
    const BoxLine lines[] = {{text, 90}};
    run_box(buttons, 1, lines, 1);
}

void error_box(uint16_t code) { message_box(message(error_slot(code))); }

uint16_t confirm_box(const char* first_line, const char* second_line) {
    const uint16_t buttons[] = {msg_ok, msg_cancel};
    const BoxLine lines[] = {{first_line, 92}, {second_line, 102}};
    return run_box(buttons, 2, lines, 2) == 1 ? 1 : 0;
}

uint16_t save_changes_prompt(const char* occasion) {
    char before[2 * message_size];
    format_with_text(before, sizeof before, message(msg_save_changes_before), occasion);
    const uint16_t buttons[] = {msg_yes, msg_no, msg_cancel};
    const BoxLine lines[] = {
        {message(msg_save_changes_1), 82}, {message(msg_save_changes_2), 92}, {before, 102}};
    return run_box(buttons, 3, lines, 3);
}
