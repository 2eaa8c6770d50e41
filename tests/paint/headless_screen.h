// A 640 x 480 screen for painting tests and benchmarks: the screen
// drivers' drawing core bound in-process as the program's screen driver,
// with a scripted mouse, a beep counter, and a count of drawing calls made
// while the pointer shows.
#pragma once
#include <cstdint>
#include <vector>

#include "drivers/screen/common/framebuffer.h"

// What one mouse poll reports; a key (a BIOS key word) is put in the
// keyboard buffer as the poll happens, and `snap` keeps a copy of the
// screen as it was then.
struct MouseFrame {
    int16_t x, y;
    uint16_t buttons;
    uint16_t key = 0;
    bool snap = false;
};

// Binds and opens the screen, cleared to 0 with the interface colours of
// the grey ramp (black 0, dark grey 64, grey 128, light grey 192, white
// 255); false when the drawing core refuses.
bool headless_screen_open();
void headless_screen_close();

Framebuffer& headless_framebuffer();

// Polls report these frames in order, then no buttons at the last
// position; a program still polling long after that is stopped, so that a
// loop waiting forever fails its test.
void script_mouse(std::vector<MouseFrame> frames);
// The screens kept by frames with `snap`, in order.
const std::vector<std::vector<uint8_t>>& screen_snaps();
int mouse_polls();
int beep_count();
int visible_draw_count();
bool screen_pointer_visible();
