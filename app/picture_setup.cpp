#include "app/picture_setup.h"

#include "app/canvas_view.h"
#include "imageops/gradient.h"
#include "imageops/grid_settings.h"
#include "imageops/line_width.h"
#include "commands/line_width_command.h"
#include "paint/brush_set.h"
#include "paint/canvas_action.h"
#include "paint/selection_commands.h"
#include "paint/text_tool.h"
#include "paint/text_menu.h"
#include "paint/tool_box.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "resources/config_block.h"
#include "screen/colours.h"
#include "ui/menu_colour.h"
#include "ui/menu_static.h"

namespace {

// Every disabled entry of the static menus but the separators.
void enable_picture_entries() {
    for (Menu* menu : static_menus)
        for (uint16_t i = 0; i < menu->count; ++i) {
            const char* text = menu->entries[i].text;
            if (text[0] == marker_disabled && text[1] != '_') set_entry_state(*menu, i, marker_enabled);
        }
}

} // namespace

void picture_setup() {
    reset_canvas_history();
    app_state.picture_open = 0xFF;
    enable_picture_entries();
    text_menus_for_picture();
    refresh_ui_colours(current_palette);
    layout_view(config_block.full_screen);

    app_state.selection_floating = 0;
    clear_tool_marks();
    select_tool(tool_rectangle_selection);
    line_width_reset();
    show_line_width_marks();
    app_state.canvas_newer = 0;
    grid_reset();
    set_entry_state(extra_menu, extra_grid, marker_enabled);
    gradient_reset();

    reset_selection();
    reset_clipboard();
    brush_reset_current();
    reset_text_for_picture();

    app_state.modified = 0;
    const uint16_t colours = static_cast<uint16_t>(1u << picture->depth);
    drawing_colours = {0, static_cast<uint16_t>(colours - 1)};
    update_colour_cells(current_palette);
    limit_colour_menu(colours);
}
