#include "app/commands.h"

#include <cstring>

#include "app/about_box.h"
#include "app/canvas_view.h"
#include "app/directories.h"
#include "app/main_loop.h"
#include "app/picture_setup.h"
#include "commands/clipboard_window.h"
#include "commands/command_close.h"
#include "commands/command_file_type.h"
#include "commands/command_get_info.h"
#include "commands/command_new.h"
#include "commands/command_open.h"
#include "commands/command_quit.h"
#include "commands/command_save.h"
#include "commands/command_state.h"
#include "files/format_table.h"
#include "commands/save_screen.h"
#include "commands/gradient_dialog.h"
#include "commands/grid_settings_command.h"
#include "commands/line_width_command.h"
#include "imageops/colour_cube.h"
#include "commands/palette_editor.h"
#include "commands/palette_file_commands.h"
#include "paint/brush_editor.h"
#include "paint/canvas_action.h"
#include "paint/selection_commands.h"
#include "paint/selection_float.h"
#include "paint/selection_transform_subject.h"
#include "paint/text_tool.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "commands/print_command.h"
#include "commands/selection_operations.h"
#include "resources/config_block.h"
#include "screen/colours.h"
#include "ui/menu_colour.h"
#include "ui/help_viewer.h"
#include "ui/menu_static.h"

namespace {

void about_command(uint16_t, uint16_t) { about_box(); }
void clipboard_command(uint16_t, uint16_t) { clipboard_window(); }
void save_screen_command(uint16_t, uint16_t) { save_screen(); }
void help_command(uint16_t, uint16_t) { help_viewer(); }

void new_entry(uint16_t, uint16_t) { new_command(); }
void open_entry(uint16_t, uint16_t) { open_command(); }
void close_entry(uint16_t, uint16_t) { close_command(); }
void save_entry(uint16_t, uint16_t) { save_command(); }
void save_as_entry(uint16_t, uint16_t) { save_as_command(); }
void quit_entry(uint16_t, uint16_t) { quit_command(); }

// A palette changed by the editor (Load palette included) is one step of
// the undo history; it brings new interface colours, so the screen is laid
// out again around the stored canvas.
void set_palette_command(uint16_t, uint16_t) {
    uint8_t before[sizeof current_palette];
    std::memcpy(before, current_palette, sizeof before);
    const PaletteSubject subject = {current_palette, static_cast<uint16_t>(1u << picture->depth),
                                    &drawing_colours.left, &drawing_colours.right};
    if (!edit_palette(subject)) return;
    record_palette_change(before);
    commit_canvas();
    show_new_palette();
}
void get_info_entry(uint16_t, uint16_t) { get_file_info(); }
void file_type_entry(uint16_t, uint16_t) { set_file_type(); }

// Commands that act on the open picture only.
template <MenuHandler command>
void with_picture(uint16_t index, uint16_t buttons) {
    if (app_state.picture_open != 0) command(index, buttons);
}

// Cut, Clear and Paste: each one step of the undo history, also when the
// pasted selection still floats.
template <MenuHandler command>
void edit_action(uint16_t index, uint16_t buttons) {
    const CanvasAction action(CanvasAction::this_command);
    command(index, buttons);
}

// Filters of the floating selection image, while a picture is open and a
// selection floats.
template <void (*filter)(const FilterSubject&)>
void filter_selection(uint16_t, uint16_t) {
    if (app_state.picture_open == 0 || app_state.selection_floating == 0) return;
    const CanvasAction action(CanvasAction::this_command);
    filter({&selection.image, current_palette, static_cast<uint16_t>(1u << picture->depth), redraw_selection,
            nullptr});
}

// Transforms and Scale of the floating selection image, while a picture
// is open and a selection floats.
template <void (*transform)(const TransformSubject&)>
void transform_selection(uint16_t, uint16_t) {
    if (app_state.picture_open == 0 || app_state.selection_floating == 0) return;
    const CanvasAction action(CanvasAction::this_command);
    transform(floating_transform_subject());
}

const CommandRow command_rows[] = {
    {&desk_menu, desk_clipboard, clipboard_command},
    {&desk_menu, desk_save_screen, save_screen_command},
    {&desk_menu, desk_help, help_command},
    {&desk_menu, desk_about, about_command},
    {&file_menu, file_new, new_entry},
    {&file_menu, file_open, open_entry},
    {&file_menu, file_close, close_entry},
    {&file_menu, file_save, save_entry},
    {&file_menu, file_save_as, save_as_entry},
    {&file_menu, file_print, print_command},
    {&file_menu, file_get_info, get_info_entry},
    {&file_menu, file_file_type, file_type_entry},
    {&file_menu, file_quit, quit_entry},
    {&edit_menu, edit_cut, edit_action<cut_entry>},
    {&edit_menu, edit_copy, copy_entry},
    {&edit_menu, edit_paste, edit_action<paste_entry>},
    {&edit_menu, edit_clear, edit_action<clear_entry>},
    {&edit_menu, edit_invert, transform_selection<invert_selection>},
    {&edit_menu, edit_flip_vertical, transform_selection<flip_selection_vertical>},
    {&edit_menu, edit_flip_horizontal, transform_selection<flip_selection_horizontal>},
    {&edit_menu, edit_rotate_90, transform_selection<rotate_selection_90>},
    {&edit_menu, edit_rotate_180, transform_selection<rotate_selection_180>},
    {&edit_menu, edit_rotate_270, transform_selection<rotate_selection_270>},
    {&edit_menu, edit_scale, transform_selection<scale_selection>},
    {&edit_menu, edit_smudge, filter_selection<smudge_selection>},
    {&edit_menu, edit_sharpen, filter_selection<sharpen_selection>},
    {&edit_menu, edit_soften, filter_selection<soften_selection>},
    {&edit_menu, edit_matrix, filter_selection<matrix_selection>},
    {&extra_menu, extra_gradient, with_picture<set_gradient>},
    {&extra_menu, extra_set_palette, with_picture<set_palette_command>},
    {&extra_menu, extra_grid, with_picture<toggle_grid>},
    {&extra_menu, extra_grid_setup, with_picture<set_grid_size>},
    // One handler for the seven line widths; the entry index chooses.
    {&extra_menu, extra_no_line, with_picture<set_line_width>},
    {&extra_menu, extra_line_1_pt, with_picture<set_line_width>},
    {&extra_menu, extra_line_3_pt, with_picture<set_line_width>},
    {&extra_menu, extra_line_5_pt, with_picture<set_line_width>},
    {&extra_menu, extra_line_7_pt, with_picture<set_line_width>},
    {&extra_menu, extra_line_9_pt, with_picture<set_line_width>},
    {&extra_menu, extra_line_11_pt, with_picture<set_line_width>},
    {&extra_menu, extra_full_screen, toggle_full_screen},
    {&extra_menu, extra_set_brush, with_picture<brush_editor>},
};

} // namespace

void bind_menu_commands() {
    for (const CommandRow& row : command_rows) row.menu->entries[row.entry].handler = row.handler;
    static_assert(directory_size == picture_dir_size);
    file_command_hooks.picture_dir = picture_dir;
    file_command_hooks.support_dir = support_dir;
    file_command_hooks.picture_setup = picture_setup;
    palette_file_hooks.support_dir = support_dir;
    palette_file_hooks.support_dir_size = directory_size;
    fmt_set_unload_hook(release_colour_cube);
    install_text_tool();
}
