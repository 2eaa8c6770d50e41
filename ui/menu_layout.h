// Where an open menu lies and what it shows: its area below the bar, the
// entry under a point, the entries and the highlight.
#pragma once
#include <cstdint>

#include "ui/menu.h"

// The area of menu number n of the bar (right and bottom exclusive for
// hit tests).
Rect menu_area(const Menu& menu, uint16_t n);
// The entry position under a point inside the area: the band of a text
// list, or column + columns x row of a grid (which may lie past the count).
int menu_position(const Menu& menu, const Rect& area, Point point);
// Draws every entry into the open menu's window.
void draw_menu_entries(const Menu& menu, const Rect& area);
// Inverts the entry's band or cell; nothing for a disabled text entry or a
// position past the count.
void highlight_entry(const Menu& menu, const Rect& area, int position);
// A position that may be chosen: below the count and, in a text list, not
// disabled.
bool choosable(const Menu& menu, int position);
