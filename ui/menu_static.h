// The four static text menus, Desk, File, Edit and Extra, with every
// entry's text, state marker and shortcut. Handlers start empty; the
// program's command table fills them.
#pragma once
#include <cstdint>

#include "ui/menu.h"

constexpr uint16_t static_menu_count = 4;

enum DeskEntry : uint16_t { desk_clipboard, desk_save_screen, desk_help, desk_about = 4 };
enum FileEntry : uint16_t {
    file_new,
    file_open,
    file_close,
    file_save,
    file_save_as,
    file_print = 6,
    file_get_info,
    file_file_type,
    file_quit = 10,
};
enum EditEntry : uint16_t {
    edit_cut,
    edit_copy,
    edit_paste,
    edit_clear,
    edit_invert = 5,
    edit_flip_vertical,
    edit_flip_horizontal,
    edit_rotate_90,
    edit_rotate_180,
    edit_rotate_270,
    edit_scale = 12,
    edit_smudge,
    edit_sharpen,
    edit_soften,
    edit_matrix,
};
enum ExtraEntry : uint16_t {
    extra_gradient,
    extra_set_palette,
    extra_grid,
    extra_grid_setup,
    extra_no_line = 5,
    extra_line_1_pt,
    extra_line_3_pt,
    extra_line_5_pt,
    extra_line_7_pt,
    extra_line_9_pt,
    extra_line_11_pt,
    extra_first_line_width = extra_no_line,
    extra_last_line_width = extra_line_11_pt,
    extra_full_screen = 13,
    extra_set_brush,
};

extern Menu desk_menu, file_menu, edit_menu, extra_menu;
// In resource-id order: 0 Desk, 1 File, 2 Edit, 3 Extra.
extern Menu* const static_menus[static_menu_count];

// Every text and marker back to the built-in state; handlers stay.
void reset_static_menus();
