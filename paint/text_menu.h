// The " Text" menu (alignment and point sizes) and the " Fonts" menu (one
// entry per font family of the resource file). Their handlers belong to
// the text tool, which sets them with set_text_menu_handlers.
#pragma once
#include <cstdint>

#include "platform/dos_file.h"
#include "ui/menu.h"

constexpr uint16_t text_menu_entries = 21;
constexpr uint16_t text_menu_first_size = 4;
constexpr uint16_t point_size_count = 17;
constexpr uint16_t fonts_menu_limit = 49;

extern const uint16_t point_sizes[point_size_count];

enum TextMenuEntry : uint16_t { text_left, text_centre, text_right };

extern Menu text_menu;
extern Menu fonts_menu;

// Left, Centre, Right, a separator and ".N points" for each size, all
// disabled.
void build_text_menu();
// Collects the font table (paint/text_font_table.h), then one entry per
// family, named by the family's first font (a space and 11 characters of
// its name); false when the file holds no font header.
bool build_fonts_menu(DosHandle resource_file);

void set_text_menu_handlers(MenuHandler choose_alignment, MenuHandler choose_size, MenuHandler choose_family);

// A new picture: Left checked, Centre and Right enabled, the first family
// checked.
void text_menus_for_picture();
