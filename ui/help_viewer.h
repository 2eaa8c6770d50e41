// The help viewer: "HELP" pages of the open resource file, page n being the
// entry of id n and page 0 the index, shown one at a time in a large window.
// A linked phrase opens its page; "Previous" goes back to the page the link
// was on, "Index" back to page 0, "Done" (or Enter) closes the viewer; Esc
// presses "Previous".
#pragma once
#include <cstdint>

#include "ui/controls.h"

// The menu handler: opens the window and shows page 0.
void help_viewer();

// The viewer's window and its controls.
struct HelpWindow {
    WindowRecord window;
    Button done, previous, index;
    Rect text_area;
};

enum HelpResult : int {
    help_page_failed = -1,
    help_stay = 0,
    help_done = 1,
    help_previous = 2,
    help_to_index = 3,
};

// Shows page n in the open viewer until a button (or a linked page) ends
// it; help_page_failed, after the message box, when the page cannot be
// loaded.
int show_help_page(uint16_t page, HelpWindow& viewer);
