#include "commands/command_close.h"

#include "commands/command_save.h"
#include "commands/command_state.h"
#include "imagemem/bitmap.h"
#include "imageops/colour_cube.h"
#include "paint/canvas_action.h"
#include "paint/text_menu.h"
#include "paint/tool_box.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "screen/colours.h"
#include "screen/screen_driver.h"
#include "ui/drawing.h"
#include "ui/menu.h"
#include "ui/menu_colour.h"
#include "ui/menu_static.h"
#include "ui/message_box.h"
#include "resources/messages.h"
#include "ui/window.h"

namespace {

void disable_all(Menu& menu) {
    for (uint16_t i = 0; i < menu.count; ++i) set_entry_state(menu, i, marker_disabled);
}

// The menus without a picture: New and Open stay; what needs a picture is
// disabled and every mark of the picture's tools, colours and font goes.
void menus_without_picture() {
    set_entry_state(file_menu, file_new, marker_enabled);
    set_entry_state(file_menu, file_open, marker_enabled);
    for (const uint16_t entry : {file_close, file_save, file_save_as, file_print})
        set_entry_state(file_menu, entry, marker_disabled);
    disable_all(edit_menu);
    disable_all(extra_menu);
    disable_all(text_menu);
    clear_tool_marks();
    clear_colour_marks();
    for (uint16_t i = 0; i < fonts_menu.count; ++i)
        if (fonts_menu.entries[i].text[0] == marker_checked) set_entry_state(fonts_menu, i, marker_enabled);
}

// The screen without a picture: a grey-ramp palette, the desktop empty and
// grey under the menu bar.
void empty_screen() {
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c) current_palette[3 * i + c] = static_cast<uint8_t>(i);
    refresh_ui_colours(current_palette);
    drawing_colours.left = 0;
    make_desktop_window();
    {
        const PointerHidden hidden;
        screen_driver.clear_screen(ui_grey());
    }
    draw_menu_bar();
}

} // namespace

bool save_for_prompt() {
    if (picture_name[0] == '\0') return save_as_command();
    return save_command() || save_as_command();
}

bool close_command() {
    if (app_state.picture_open == 0) return false;
    // Text being typed and a floating selection belong to what is saved.
    end_text_entry();
    drop_floating_selection();
    if (app_state.modified != 0) {
        const uint16_t answer = save_changes_prompt(message(msg_closing));
        // A prompt that could not be shown keeps the picture, as Cancel does.
        if (answer == answer_cancel || answer == answer_none) return false;
        if (answer == answer_yes && !save_for_prompt()) return false;
    }
    empty_screen();
    picture = bitmap_release(picture);
    reset_canvas_history();
    release_colour_cube();
    if (file_command_hooks.release_picture_extras != nullptr) file_command_hooks.release_picture_extras();
    app_state.picture_open = 0;
    menus_without_picture();
    return true;
}
