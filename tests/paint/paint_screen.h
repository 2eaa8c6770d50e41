// The fixture of the painting tests: the headless screen, opened for each
// test, and ways to look at its pixels.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "screen/events.h"
#include "tests/paint/headless_screen.h"

class PaintScreen : public ::testing::Test {
protected:
    // The canvas window of the window mode on a 640 x 480 screen.
    static constexpr Rect canvas = {88, 16, 624, 464};

    void SetUp() override { ASSERT_TRUE(headless_screen_open()); }
    void TearDown() override { headless_screen_close(); }

    static uint8_t pixel(int x, int y) { return fb_get_pixel(headless_framebuffer(), x, y); }
    static void clear(uint8_t colour = 0) { fb_clear(headless_framebuffer(), colour); }
    static void fill(int x1, int y1, int x2, int y2, uint8_t colour) {
        fb_fill_rect(headless_framebuffer(), x1, y1, x2, y2, colour);
    }
    // The pixels of colour inside the inclusive rectangle.
    static int count(int x1, int y1, int x2, int y2, uint8_t colour);
    // Every pixel of the screen that has the colour.
    static std::vector<Point> pixels_of(uint8_t colour);
    // A copy of the whole screen.
    static std::vector<uint8_t> screen_copy();

    // Whether a screen copy shows the text at (x, y) in the colours, 8 x 8
    // pixels a character.
    static bool shows_text(const std::vector<uint8_t>& screen, int x, int y, const char* text, uint8_t fg,
                           uint8_t bg);

    static int beeps() { return beep_count(); }
    // Drawing calls made while the pointer was visible.
    static int visible_draws() { return visible_draw_count(); }
    static bool pointer_visible() { return screen_pointer_visible(); }
};
