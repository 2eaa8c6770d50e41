#include "ui/menu_tools.h"

namespace {

MenuEntry entries[tools_menu_entries];
MenuCell cells[tools_menu_entries];

} // namespace

Menu tools_menu = {tools_menu_entries, menu_icon_grid, 2, 9, " Tools", nullptr, entries};

void build_tools_menu(const uint8_t* const* icons, MenuHandler choose) {
    for (uint16_t i = 0; i < tools_menu_entries; ++i) {
        cells[i] = {cell_icon, 0, nullptr, icons[i], {0, 0, 0}};
        entries[i] = {" ", choose, &cells[i]};
    }
}

void mark_tool_cell(uint16_t tool, bool marked) {
    if (tool < tools_menu_entries) cells[tool].marked = marked ? 1 : 0;
}
