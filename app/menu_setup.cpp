#include "app/menu_setup.h"

#include "app/commands.h"
#include "commands/save_screen.h"
#include "paint/text_menu.h"
#include "paint/tool_box.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "resources/config_block.h"
#include "resources/resource_handle.h"
#include "resources/startup_resources.h"
#include "screen/keys.h"
#include "ui/menu_colour.h"
#include "ui/menu_replace.h"
#include "ui/menu_static.h"
#include "ui/menu_tools.h"
#include "ui/message_box.h"

namespace {

constexpr uint16_t damaged_resource_file = 0x4001;

// Bit 0 of the buttons sets the left-button colour, bit 1 the right.
void choose_colour(uint16_t index, uint16_t buttons) {
    if (app_state.picture_open == 0 || index > 255) return;
    if ((buttons & 1) != 0) drawing_colours.left = index;
    if ((buttons & 2) != 0) drawing_colours.right = index;
}

void choose_tool(uint16_t index, uint16_t) { select_tool(index); }

} // namespace

void set_up_menu_bar() {
    clear_menu_bar();
    set_menu_mode(config_block.menu_type);
    set_key_hook(screen_capture_key);
    reset_static_menus();
    bind_menu_commands();
    for (uint16_t id = 0; id < startup_menu_count; ++id) {
        const StartupMenu& found = startup_resources.menus[id];
        if (found.data != nullptr) replace_menu_texts(id, found.data, found.length);
    }
    for (Menu* menu : static_menus) add_menu(*menu);
    if (startup_resources.font_count > 0 && build_fonts_menu(resource_file)) add_menu(fonts_menu);
    build_text_menu();
    add_menu(text_menu);
    build_colour_menu(current_palette, choose_colour, &drawing_colours.left, &drawing_colours.right);
    add_menu(colour_menu);
    build_tools_menu(tool_icons, choose_tool);
    add_menu(tools_menu);
    draw_menu_bar();
}

bool check_resources() {
    bool complete = startup_resources.about_picture_id != startup_no_about_picture;
    for (const uint8_t* icon : tool_icons) complete = complete && icon != nullptr;
    if (!complete) error_box(damaged_resource_file);
    return complete;
}
