// The installer's first screen: one line per page, and the key pressed.
#pragma once
#include <cstdint>

#include "installer/installer_state.h"

// The page names, also shown in the pages' title bars.
extern const char* const page_names[5];

// Shows the menu (the driver pages only while their library is open) and
// returns the next key.
uint16_t page_menu(const InstallerState& state);
