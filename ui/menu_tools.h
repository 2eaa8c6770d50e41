// The " Tools" menu: the 18 tool-box icons in 2 columns of 33-pixel cells.
#pragma once
#include <cstdint>

#include "ui/menu.h"

constexpr uint16_t tools_menu_entries = 18;

extern Menu tools_menu;

// Cell i shows icon i raised (pressed while marked); `choose` receives the
// tool's index.
void build_tools_menu(const uint8_t* const* icons, MenuHandler choose);
// Marks the tool's cell (the current tool) or clears the mark.
void mark_tool_cell(uint16_t tool, bool marked);
