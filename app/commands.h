// The commands of the static menus, one table row per entry that runs a
// command. The parts that implement a command fill its row; a row whose
// command is not built in yet runs nothing.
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
