#include "app/commands.h"

#include "app/about_box.h"
#include "app/canvas_view.h"
#include "imageops/gradient_dialog.h"
#include "imageops/grid_settings_command.h"
#include "imageops/line_width_command.h"
#include "paint/brush_editor.h"
#include "paint/tool_state.h"
#include "ui/menu_static.h"
#include "ui/message_box.h"
#include "ui/messages.h"

namespace {

// A command of a part this build does not have yet.
void not_built_in(uint16_t, uint16_t) {}

void about_command(uint16_t, uint16_t) { about_box(); }

// Commands that act on the open picture only.
template <MenuHandler command>
void with_picture(uint16_t index, uint16_t buttons) {
    if (app_state.picture_open != 0) command(index, buttons);
}

const CommandRow command_rows[] = {
    {&desk_menu, desk_clipboard, not_built_in},
    {&desk_menu, desk_save_screen, not_built_in},
    {&desk_menu, desk_help, not_built_in},
    {&desk_menu, desk_about, about_command},
    {&file_menu, file_new, not_built_in},
    {&file_menu, file_open, not_built_in},
    {&file_menu, file_close, not_built_in},
    {&file_menu, file_save, not_built_in},
    {&file_menu, file_save_as, not_built_in},
    {&file_menu, file_print, not_built_in},
    {&file_menu, file_get_info, not_built_in},
    {&file_menu, file_file_type, not_built_in},
    {&file_menu, file_quit, quit_command},
    {&edit_menu, edit_cut, not_built_in},
    {&edit_menu, edit_copy, not_built_in},
    {&edit_menu, edit_paste, not_built_in},
    {&edit_menu, edit_clear, not_built_in},
    {&edit_menu, edit_invert, not_built_in},
    {&edit_menu, edit_flip_vertical, not_built_in},
    {&edit_menu, edit_flip_horizontal, not_built_in},
    {&edit_menu, edit_rotate_90, not_built_in},
    {&edit_menu, edit_rotate_180, not_built_in},
    {&edit_menu, edit_rotate_270, not_built_in},
    {&edit_menu, edit_scale, not_built_in},
    {&edit_menu, edit_smudge, not_built_in},
    {&edit_menu, edit_sharpen, not_built_in},
    {&edit_menu, edit_soften, not_built_in},
    {&edit_menu, edit_matrix, not_built_in},
    {&extra_menu, extra_gradient, not_built_in},
    {&extra_menu, extra_set_palette, not_built_in},
    {&extra_menu, extra_grid, not_built_in},
    {&extra_menu, extra_grid_setup, not_built_in},
    // One handler for the seven line widths; the entry index chooses.
    {&extra_menu, 5, not_built_in},
    {&extra_menu, 6, not_built_in},
    {&extra_menu, 7, not_built_in},
    {&extra_menu, 8, not_built_in},
    {&extra_menu, 9, not_built_in},
    {&extra_menu, 10, not_built_in},
    {&extra_menu, 11, not_built_in},
    {&extra_menu, extra_full_screen, toggle_full_screen},
    {&extra_menu, extra_set_brush, not_built_in},
};

} // namespace

void bind_menu_commands() {
    for (const CommandRow& row : command_rows) row.menu->entries[row.entry].handler = row.handler;
}

void quit_command(uint16_t, uint16_t) {
    if (app_state.modified != 0) {
        const uint16_t answer = save_changes_prompt(message(msg_quitting));
        if (answer == answer_cancel || answer == answer_none) return;
        // Quits only once the save has cleared the flag, so a save that
        // fails (or is not built in) loses nothing.
        if (answer == answer_yes) {
            const MenuHandler save = file_menu.entries[file_save].handler;
            if (save != nullptr) save(file_save, 0);
            if (app_state.modified != 0) return;
        }
    }
    app_state.running = 0;
}
