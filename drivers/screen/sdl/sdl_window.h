// The SDL window that shows the framebuffer: scaled by a whole factor (or
// down to fit a smaller desktop), resizable with the picture kept sharp and in proportion, the host
// cursor hidden over it, the pointer composed over each frame.
#pragma once

#include "drivers/screen/common/framebuffer.h"
#include "drivers/screen/common/pointer.h"

// false when no window can be made (nothing is left open then). The scale
// is lowered when the window would not fit the desktop, and below one the
// window takes the largest size of the framebuffer's shape that fits.
bool sdl_window_open(const char* title, int width, int height, int scale);
void sdl_window_close();
void sdl_window_set_title(const char* title);
void sdl_window_present(const Framebuffer& fb, const Pointer& pointer);
