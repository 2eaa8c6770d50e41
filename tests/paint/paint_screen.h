// A 640 x 480 screen for painting tests: the screen drivers' drawing core
// bound in-process as the program's screen driver, a scripted mouse, a beep
// counter, and a check that nothing is drawn while the pointer shows.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "screen/events.h"

struct MouseFrame {
    int16_t x, y;
    uint16_t buttons;
};

class PaintScreen : public ::testing::Test {
protected:
    static constexpr uint16_t white = 255;
    static constexpr uint16_t black = 0;
    // The canvas window of the window mode on a 640 x 480 screen.
    static constexpr Rect canvas = {88, 16, 624, 464};

    void SetUp() override;
    void TearDown() override;

    static uint8_t pixel(int x, int y);
    static void clear(uint8_t colour = 0);
    static void fill(int x1, int y1, int x2, int y2, uint8_t colour);
    // The pixels of colour inside the inclusive rectangle.
    static int count(int x1, int y1, int x2, int y2, uint8_t colour);
    // Every pixel of the screen that has the colour, as (x, y) pairs.
    static std::vector<Point> pixels_of(uint8_t colour);

    // A copy of the whole screen.
    static std::vector<uint8_t> screen_copy();

    // Polls report these frames in order, then no buttons at the last
    // position.
    static void script_mouse(std::vector<MouseFrame> frames);
    static int polls();
    static int beeps();
    // Drawing calls made while the pointer was visible.
    static int visible_draws();
    static bool pointer_visible();
};
