#include "app/main_loop.h"

#include "app/canvas_view.h"
#include "app/history_keys.h"
#include "app/window_input.h"
#include "paint/selection_float.h"
#include "paint/text_tool.h"
#include "paint/tool_box.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "ui/hit_test.h"
#include "ui/icon_button.h"
#include "ui/menu.h"
#include "ui/scroll_bar.h"
#include "ui/window.h"

namespace {

constexpr uint16_t scroll_bits = kind_vscroll | kind_hscroll;

void press_icon(Point point) {
    IconButton* button = find_icon_button(point, desktop_window);
    if (button == nullptr) {
        beep();
        return;
    }
    press_icon_button(*button);
    const int tool = tool_of_button(button);
    if (tool >= 0) select_tool(static_cast<uint16_t>(tool));
}

void press_scroll_bar(Point point, uint16_t bits) {
    settle_canvas();
    ScrollBar* bar = find_scroll_bar(point, desktop_window);
    if (bar == nullptr) {
        beep();
        return;
    }
    track_scroll_bar(*bar, bits);
    const bool vertical = (bits & kind_vscroll) != 0;
    if ((vertical && bar == &canvas_view.vertical) || (!vertical && bar == &canvas_view.horizontal))
        scroll_canvas();
}

void press_canvas(Point point, uint16_t buttons) {
    apply_tool(point, buttons);
    app_state.modified = -1;
    while (get_event(point) != 0) {
    }
}

// A key that no handler of this pass took: an ordinary key left waiting
// would stand in front of every Alt shortcut typed after it. Text entry
// takes one key a pass, so keys typed ahead wait for it; Ctrl+Z and Ctrl+Y
// that came with this pass's mouse read wait for the next pass.
void drop_unclaimed_key() {
    if (text_state.active != 0 || history_key_waiting()) return;
    if (bios_key_waiting() && (bios_key_peek() & 0xFF) != 0) bios_key_read();
}

// A command may store the canvas, so text entry ends first and the typed
// line goes into the picture without its caret.
void open_menu(Point point) {
    end_text_entry();
    track_menu(point);
}

void route_press() {
    Point point{};
    const uint16_t buttons = get_event(point);
    if (buttons == 0) return;
    const uint16_t bits = hit_test(point, desktop_window);
    if ((bits & hit_menu_bar) != 0)
        open_menu(point);
    else if ((bits & kind_icon_button) != 0)
        press_icon(point);
    else if ((bits & scroll_bits) != 0)
        press_scroll_bar(point, bits);
    else if (app_state.picture_open != 0 && point_in_rect(point, canvas_place.hit))
        press_canvas(point, buttons);
    else
        beep();
}

} // namespace

void settle_canvas() {
    end_text_entry();
    drop_floating_selection();
    commit_canvas();
}

void main_loop_pass() {
    if (app_state.selection_floating != 0) nudge_selection(); // cursor keys move it
    history_key_pass();                                       // before text entry, which Ctrl+Z ends
    if (alt_shortcut_waiting()) end_text_entry();             // as for a menu opened by the mouse
    menu_shortcut();
    text_entry_pass(); // typed keys go to the text tool
    route_press();
    // After the mouse poll, which may have brought the key, and before an
    // unclaimed key is dropped; in text entry these keys type.
    if (text_state.active == 0) ctrl_shortcut();
    drop_unclaimed_key();
    window_input_pass();
}

void main_loop() {
    do {
        main_loop_pass();
    } while (app_state.running != 0);
}
