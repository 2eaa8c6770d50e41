#include "app/window_input.h"

#include "app/canvas_view.h"
#include "app/main_loop.h"
#include "commands/command_open.h"
#include "commands/command_state.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "platform/desktop_input.h"
#include "screen/screen_driver.h"
#include "ui/scroll_bar.h"

namespace {

void scroll_by_wheel() {
    WheelNotches notches = take_wheel_notches();
    if ((bios_shift_flags() & (shift_left | shift_right)) != 0) {
        notches.across += notches.down;
        notches.down = 0;
    }
    if (app_state.picture_open == 0 || (notches.across == 0 && notches.down == 0)) return;
    settle_canvas();
    bool moved = false;
    if (canvas_view.has_vertical) moved |= wheel_scroll_bar(canvas_view.vertical, notches.down);
    if (canvas_view.has_horizontal) moved |= wheel_scroll_bar(canvas_view.horizontal, notches.across);
    if (moved) scroll_canvas();
}

void open_dropped_file() {
    std::string host_path;
    if (take_dropped_file(&host_path)) open_dropped(host_path);
}

void show_title() {
    static std::string shown;
    if (screen_driver.set_title == nullptr) return;
    const std::string title = window_title();
    if (title == shown) return;
    shown = title;
    screen_driver.set_title(title.c_str());
}

} // namespace

std::string window_title() {
    const bool titled = app_state.picture_open != 0 && picture_name[0] != '\0';
    std::string title = "Kestrane 256 \xE2\x80\x93 ";
    title += titled ? std::string(picture_name) + "." + current_file_type() : "Untitled";
    if (app_state.picture_open != 0 && app_state.modified != 0) title += " *";
    return title;
}

void window_input_pass() {
    scroll_by_wheel();
    open_dropped_file();
    show_title();
}
