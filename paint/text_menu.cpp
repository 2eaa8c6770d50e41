#include "paint/text_menu.h"

#include <cstdio>
#include <cstring>

#include "paint/text_font_table.h"

const uint16_t point_sizes[point_size_count] = {6,  7,  8,  9,  10, 11, 12, 14, 16,
                                                18, 20, 22, 24, 28, 30, 32, 36};

namespace {

constexpr int name_characters = 11;
static_assert(fonts_menu_limit == font_family_limit);

MenuEntry text_entries[text_menu_entries];
MenuEntry family_entries[fonts_menu_limit];

// A text-list entry: the text padded with spaces to 13 characters.
void set_text(MenuEntry& entry, const char* text) {
    std::memset(entry.text, ' ', menu_text_size - 1);
    entry.text[menu_text_size - 1] = '\0';
    const size_t n = strnlen(text, menu_text_size - 1);
    std::memcpy(entry.text, text, n);
}

// The family's entry: a space and the first characters of the name of
// its first font.
void set_family_text(MenuEntry& entry, const FontRecord& font) {
    char text[menu_text_size] = " ";
    const size_t n = strnlen(font.name, name_characters);
    std::memcpy(text + 1, font.name, n);
    text[n + 1] = '\0';
    set_text(entry, text);
    entry.cell = nullptr;
}

} // namespace

Menu text_menu = {text_menu_entries, menu_text_list, 0, 0, " Text", nullptr, text_entries};
Menu fonts_menu = {0, menu_text_list, 0, 0, " Fonts", nullptr, family_entries};

void build_text_menu() {
    set_text(text_entries[0], ".Left");
    set_text(text_entries[1], ".Centre");
    set_text(text_entries[2], ".Right");
    set_text(text_entries[3], ".___________ ");
    for (uint16_t i = 0; i < point_size_count; ++i) {
        char text[menu_text_size];
        std::snprintf(text, sizeof text, ".%u points", unsigned{point_sizes[i]});
        set_text(text_entries[text_menu_first_size + i], text);
    }
}

bool build_fonts_menu(DosHandle resource_file) {
    fonts_menu.count = 0;
    if (!collect_font_table(resource_file)) return false;
    for (uint16_t f = 0; f < font_table.family_count; ++f)
        set_family_text(family_entries[f], font_table.fonts[first_font_of(font_table.families[f])]);
    fonts_menu.count = font_table.family_count;
    return fonts_menu.count > 0;
}

void set_text_menu_handlers(MenuHandler choose_alignment, MenuHandler choose_size,
                            MenuHandler choose_family) {
    for (uint16_t i = 0; i < text_menu_entries; ++i)
        text_entries[i].handler = i < 3                       ? choose_alignment
                                  : i >= text_menu_first_size ? choose_size
                                                              : nullptr;
    for (MenuEntry& entry : family_entries) entry.handler = choose_family;
}

void text_menus_for_picture() {
    set_entry_state(text_menu, text_left, marker_checked);
    set_entry_state(text_menu, text_centre, marker_enabled);
    set_entry_state(text_menu, text_right, marker_enabled);
    for (uint16_t i = 0; i < fonts_menu.count; ++i)
        set_entry_state(fonts_menu, i, i == 0 ? marker_checked : marker_enabled);
}
