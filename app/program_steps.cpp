#include "app/program_steps.h"

#include "app/about_box.h"
#include "app/magnifier.h"
#include "files/format_table.h"
#include "imagemem/bitmap.h"
#include "paint/brush_set.h"
#include "paint/canvas_action.h"
#include "paint/selection_commands.h"
#include "paint/tool_box.h"
#include "paint/tool_state.h"
#include "resources/startup_resources.h"
#include "screen/colours.h"
#include "screen/display.h"
#include "screen/screen_driver.h"
#include "screen/startup_display.h"
#include "ui/hit_test.h"
#include "ui/menu.h"
#include "ui/menu_static.h"
#include "resources/messages.h"
#include "ui/window.h"

namespace {

// After a palette change: the bar and every control of the desktop.
void redraw_desktop() {
    draw_menu_bar();
    redraw_controls(desktop_window.head.next);
}

void run_file_command(uint16_t entry) {
    const MenuHandler handler = file_menu.entries[entry].handler;
    if (handler != nullptr) handler(entry, 0);
}

} // namespace

void reset_brushes_step() { brush_set_start(nullptr, 0); }

void load_resources_step(DosHandle resource_file) {
    load_startup_resources_and_driver(resource_file);
    const StartupResources& found = startup_resources;
    for (uint16_t i = 0; i < startup_icon_count; ++i) tool_icons[i] = found.icons[i];
    if (found.brushes_found) brush_set_start(found.brushes, startup_brush_set_size);
    apply_message_replacements(found);
    fmt_register_found(found);
}

void select_image_memory_step(uint16_t image_memory) { select_back_end(image_memory); }

// The display opens with the program's current palette (a grey ramp until
// a picture brings its own) and the desktop and redraw hooks of the toolkit.
bool open_display_step(uint16_t* processor) {
    set_desktop_hook(make_desktop_window);
    set_ui_redraw_hook(redraw_desktop);
    reset_app_state();
    install_magnifier();
    return open_display(current_palette, processor);
}

void run_startup_function_step(uint16_t function) {
    switch (function) {
    case 1:
        run_file_command(file_new);
        break;
    case 2:
        run_file_command(file_open);
        break;
    case 3:
        about_box();
        break;
    default:
        break;
    }
}

void release_images_step() {
    picture = bitmap_release(picture);
    reset_canvas_history();
    reset_selection();
    reset_clipboard();
    app_state.picture_open = 0;
}
