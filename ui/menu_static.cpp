#include "ui/menu_static.h"

#include <cstring>

namespace {

#define SEPARATOR ".___________ "

constexpr const char* desk_texts[] = {
    " Clipboard   ", " Save screen ", " Help \4H     ", SEPARATOR, " About...    ",
};
constexpr const char* file_texts[] = {
    " New \4N      ", " Open \4O     ", ".Close \4Z    ", ".Save \4S     ", ".Save as...  ",  SEPARATOR,
    ".Print \4P    ", " Get info... ",  " File type   ",  SEPARATOR,        " Quit \4Q     ",
};
constexpr const char* edit_texts[] = {
    ".Cut \4X      ",   ".Copy \4C     ", ".Paste \4V    ", ".Clear       ",    SEPARATOR,
    ".Invert      ",    ".Flip vert   ",  ".Flip hor    ",  ".Rotate 90\xF8  ", ".Rotate 180\xF8 ",
    ".Rotate 270\xF8 ", SEPARATOR,        ".Scale       ",  ".Smudge      ",    ".Sharpen     ",
    ".Soften      ",    ".Matrix      ",
};
constexpr const char* extra_texts[] = {
    ".Gradient \4D ", ".Set palette ", ".Grid \4G     ", ".Grid setup  ",  SEPARATOR,
    ".No line     ",  ".1 pt line   ", ".3 pt line   ",  ".5 pt line   ",  ".7 pt line   ",
    ".9 pt line   ",  ".11 pt line  ", SEPARATOR,        ".Full scn \4F ", ".Set brush   ",
};

#undef SEPARATOR

constexpr uint16_t desk_count = sizeof desk_texts / sizeof desk_texts[0];
constexpr uint16_t file_count = sizeof file_texts / sizeof file_texts[0];
constexpr uint16_t edit_count = sizeof edit_texts / sizeof edit_texts[0];
constexpr uint16_t extra_count = sizeof extra_texts / sizeof extra_texts[0];

MenuEntry desk_entries[desk_count];
MenuEntry file_entries[file_count];
MenuEntry edit_entries[edit_count];
MenuEntry extra_entries[extra_count];

struct BuiltIn {
    Menu& menu;
    const char* title;
    const char* const* texts;
};

} // namespace

Menu desk_menu = {desk_count, menu_text_list, 0, 0, " Desk", nullptr, desk_entries};
Menu file_menu = {file_count, menu_text_list, 0, 0, " File", nullptr, file_entries};
Menu edit_menu = {edit_count, menu_text_list, 0, 0, " Edit", nullptr, edit_entries};
Menu extra_menu = {extra_count, menu_text_list, 0, 0, " Extra", nullptr, extra_entries};
Menu* const static_menus[static_menu_count] = {&desk_menu, &file_menu, &edit_menu, &extra_menu};

namespace {
// The records hold their built-in texts from the start.
const bool texts_initialised = (reset_static_menus(), true);
} // namespace

void reset_static_menus() {
    const BuiltIn built_in[] = {{desk_menu, " Desk", desk_texts},
                                {file_menu, " File", file_texts},
                                {edit_menu, " Edit", edit_texts},
                                {extra_menu, " Extra", extra_texts}};
    for (const BuiltIn& b : built_in) {
        std::strncpy(b.menu.title, b.title, menu_title_size - 1);
        b.menu.title[menu_title_size - 1] = '\0';
        for (uint16_t i = 0; i < b.menu.count; ++i) {
            std::strncpy(b.menu.entries[i].text, b.texts[i], menu_text_size - 1);
            b.menu.entries[i].text[menu_text_size - 1] = '\0';
        }
    }
}
