#include "paint/flood_fill.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/dos_memory.h"
#include "screen/screen_driver.h"
#include "tests/paint/fill_oracle.h"
#include "tests/paint/paint_screen.h"

namespace {

constexpr uint8_t ink = 9, wall = 1;

class FloodFillTest : public PaintScreen {
protected:
    Snapshot snapshot() { return {640, 480, screen_copy()}; }

    // Fills and checks the result against the reachable region: exactly
    // it when `complete`, never more than it otherwise. Returns the
    // reachable pixels left unfilled.
    int fill_and_compare(Point seed, const Rect& bounds, bool complete) {
        const Snapshot before = snapshot();
        const std::vector<bool> region = reachable(before, seed, bounds);
        EXPECT_EQ(flood_fill(seed, bounds, ink), 0);
        const Snapshot after = snapshot();
        int missed = 0, spilled = 0;
        for (size_t i = 0; i < region.size(); ++i) {
            if (region[i])
                missed += after.pixels[i] != ink;
            else
                spilled += after.pixels[i] != before.pixels[i];
        }
        EXPECT_EQ(spilled, 0);
        if (complete) {
            EXPECT_EQ(missed, 0);
        }
        return missed;
    }
};

TEST_F(FloodFillTest, FillsTheInsideOfAFrameOnly) {
    screen_driver.frame_rect(100, 100, 200, 150, wall);
    fill_and_compare({150, 120}, canvas, true);
    EXPECT_EQ(count(101, 101, 199, 149, ink), 99 * 49);
    EXPECT_EQ(pixel(99, 120), 0);
}

TEST_F(FloodFillTest, IsFourConnected) {
    // A closed diamond of diagonal steps: a 4-connected fill cannot cross it.
    for (int i = 0; i <= 20; ++i) {
        fill(300 + i, 160 + i, 300 + i, 160 + i, wall);
        fill(320 - i, 180 + i, 320 - i, 180 + i, wall);
        fill(300 - i, 200 - i, 300 - i, 200 - i, wall);
        fill(280 + i, 180 - i, 280 + i, 180 - i, wall);
    }
    fill_and_compare({300, 180}, canvas, true);
    EXPECT_EQ(pixel(250, 180), 0);
}

TEST_F(FloodFillTest, StopsAtTheBounds) {
    const Rect bounds = {100, 100, 120, 110};
    fill_and_compare({105, 105}, bounds, true);
    EXPECT_EQ(count(0, 0, 639, 479, ink), 21 * 11);
}

TEST_F(FloodFillTest, FollowsASpiralAndItsOverhangs) {
    // Walls with openings on alternate sides make the scan turn back on
    // itself, which needs the leaks on both sides.
    for (int y = 40; y < 440; y += 8) {
        const bool open_left = (y / 8) % 2 == 0;
        fill(open_left ? 100 : 90, y, open_left ? 620 : 610, y, wall);
        fill(200 + (y % 5) * 30, y + 2, 204 + (y % 5) * 30, y + 6, wall);
    }
    fill_and_compare({300, 20}, canvas, true);
}

TEST_F(FloodFillTest, ARaggedRegionOverflowsTheStackButNeverSpills) {
    std::mt19937 random(1234);
    for (int y = canvas.top; y <= canvas.bottom; ++y)
        for (int x = canvas.left; x <= canvas.right; ++x)
            if (random() % 100 < 35) fill(x, y, x, y, wall);
    fill(300, 200, 300, 200, 0);
    // So many runs wait at once that 1024 entries cannot hold them: some
    // are dropped and part of the region stays as it was.
    EXPECT_GT(fill_and_compare({300, 200}, canvas, false), 0);
}

TEST_F(FloodFillTest, ChangesNothingOnThePressedColourOrOutsideTheBounds) {
    fill(100, 100, 200, 200, ink);
    const std::vector<uint8_t> before = screen_copy();
    EXPECT_EQ(flood_fill({150, 150}, canvas, ink), 0);
    EXPECT_EQ(flood_fill({10, 10}, canvas, 3), 0);
    EXPECT_EQ(screen_copy(), before);
    EXPECT_TRUE(pointer_visible());
}

TEST_F(FloodFillTest, ColourBeyondThePixelBitsDoesNotFillForever) {
    // 0x100 is stored as 0: on a pixel of colour 0 it changes nothing.
    EXPECT_EQ(flood_fill({150, 150}, canvas, 0x100), 0);
    EXPECT_EQ(count(0, 0, 639, 479, 0), 640 * 480);
}

TEST_F(FloodFillTest, WithoutMemoryForTheStackDrawsNothing) {
    dos_set_memory_budget(1024);
    EXPECT_EQ(flood_fill({150, 150}, canvas, ink), error_no_memory);
    dos_set_memory_budget(0);
    EXPECT_EQ(count(0, 0, 639, 479, ink), 0);
}

TEST_F(FloodFillTest, ToolBeepsOnTheLastColumnAndRowAndOutside) {
    struct Case {
        Point press;
        bool beeps;
    };
    const Case cases[] = {
        {{624, 100}, true}, {{100, 464}, true},  {{87, 100}, true},
        {{100, 15}, true},  {{623, 463}, false}, {{88, 16}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.press.x << ", " << c.press.y);
        clear();
        const int beeps_before = beeps();
        const ToolPress press = {c.press, 1, canvas, nullptr};
        EXPECT_EQ(fill_tool(press, {ink, 2}), 0);
        EXPECT_EQ(beeps() - beeps_before, c.beeps ? 1 : 0);
        EXPECT_EQ(count(0, 0, 639, 479, ink), c.beeps ? 0 : 537 * 449);
    }
}

TEST_F(FloodFillTest, ToolFillsInThePressedColour) {
    const ToolPress press = {{300, 300}, 2, canvas, nullptr};
    fill_tool(press, {ink, 4});
    EXPECT_EQ(count(88, 16, 624, 464, 4), 537 * 449);
    EXPECT_EQ(beeps(), 0);
}

} // namespace
