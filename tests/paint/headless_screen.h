// A 640 x 480 screen for painting tests and benchmarks: the screen
// drivers' drawing core bound in-process as the program's screen driver,
// with a scripted mouse, a beep counter, and a count of drawing calls made
// while the pointer shows.
#pragma once
#include <cstdint>
#include <vector>

#include "drivers/screen/common/framebuffer.h"

struct MouseFrame {
    int16_t x, y;
    uint16_t buttons;
};

// Binds and opens the screen, cleared to 0 with white 255 and black 0;
// false when the drawing core refuses.
bool headless_screen_open();
void headless_screen_close();

Framebuffer& headless_framebuffer();

// Polls report these frames in order, then no buttons at the last position.
void script_mouse(std::vector<MouseFrame> frames);
int mouse_polls();
int beep_count();
int visible_draw_count();
bool screen_pointer_visible();
