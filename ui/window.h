// Windows: a record heading a control list, with the screen it covers
// saved when it opens and put back when it closes. Windows nest; each is
// closed before the one under it, since each restores exactly its pixels.
#pragma once
#include <cstdint>

#include "ui/controls.h"

constexpr uint16_t window_light_grey = 1; // style bit 0: dialogs; clear for menus

// Opens a window over the content rectangle (corners inclusive): saves
// the screen under the frame and a 4-pixel shadow to the right and below,
// discards waiting keys, then draws the background, the black frame and
// the shadow. False, with nothing drawn and nothing saved, when the saved
// image cannot be allocated; the caller beeps or gives up.
bool open_window(WindowRecord& window, Rect content, uint16_t style);
// Puts the saved image back and frees it; nothing happens when nothing was
// saved.
void close_window(WindowRecord& window);

// How many windows are open over the desktop (menus and dialogs): none
// means the screen shows only the desktop, the tool box and the canvas.
uint16_t open_window_count();

// The desktop: a window without controls that covers the whole screen and
// saves nothing. make_desktop_window empties it (the display start-up's
// desktop hook).
extern WindowRecord desktop_window;
void make_desktop_window();
