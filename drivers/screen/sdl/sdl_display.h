// SDL's video subsystem for the window: opened only on a real display,
// and the screen size of the driver that takes the desktop's.
#pragma once

#include "abi/screen_driver.h"

// Starts SDL video and events; false, with a message on standard error
// that names the headless driver and the installer, when there is no
// display (neither DISPLAY nor WAYLAND_DISPLAY, or SDL would fall back to
// a video driver that shows nothing).
bool sdl_display_open();
void sdl_display_close();

// A table image of 0 x 0 pixels asks for the desktop's usable size, which
// this fills in (640 x 480 without a display, at most 4096 x 4096).
void sdl_display_size_screen(KstvScreenTable* table);
