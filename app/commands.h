// The commands of the static menus: one table row per menu entry that runs
// a command, so that every command is found from one place.
#pragma once
#include <cstdint>

#include "ui/menu.h"

struct CommandRow {
    Menu* menu;
    uint16_t entry;
    MenuHandler handler;
};

// Writes every row's handler into its menu entry.
void bind_menu_commands();
