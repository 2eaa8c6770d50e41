// The menu bar as start-up builds it, and the check of the resources the
// tool box and the About box need.
#pragma once

// Resets the bar, sets the menu mode from the configuration, binds the
// commands, applies the "MENU" texts of the resource file, adds Desk,
// File, Edit, Extra, then Fonts (when the file holds fonts), Text, Colour
// and Tools, and draws the bar.
void set_up_menu_bar();
// True when the About picture and all 18 icons were found; otherwise shows
// "Damaged resource file".
bool check_resources();
