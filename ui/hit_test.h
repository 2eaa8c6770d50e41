// Which controls of a window lie under a point, and the finders that
// return the first enabled one of a kind.
#pragma once
#include <cstdint>

#include "ui/controls.h"

// The menu bar's rectangle, kept by the menu code; a point inside it hits
// 0x0002 before any window is looked at. Empty until the bar is built.
extern Rect menu_bar_rect;

// The OR of the bits of every control under the point; 0 outside the
// window's saved rectangle. Disabled controls count. Every focused edit
// field loses its focus (and is redrawn); the one under the point gets its
// caret column from the click.
uint16_t hit_test(Point point, WindowRecord& window);

Button* find_button(Point point, WindowRecord& window);
IconButton* find_icon_button(Point point, WindowRecord& window);
List* find_list(Point point, WindowRecord& window);            // lists have no enabled flag
ScrollBar* find_scroll_bar(Point point, WindowRecord& window); // either direction
CheckBox* find_check_box(Point point, WindowRecord& window);
EditField* find_edit_field(Point point, WindowRecord& window);

// Redraws every control of the list from `first` on; windows are skipped.
void redraw_controls(Control* first);
