#include "paint/airbrush.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/paint/paint_screen.h"

namespace {

constexpr uint8_t ink = 9;

TEST(AirbrushDot, LiesAtTheDistanceAndAngleOfItsRandomNumbers) {
    struct Case {
        uint16_t radius;
        uint32_t first, second;
        Point expected;
    };
    // A radius of 10 gives distances of 0 to 999 hundredths of a pixel.
    const Case cases[] = {
        {10, 500, 0, {105, 100}},    // 5 pixels along the x axis
        {10, 999, 0, {109, 100}},    // 9.99 truncates to 9
        {10, 1300, 0, {103, 100}},   // the distance is taken mod 1000
        {10, 500, 6283, {105, 100}}, // and the angle mod 6283
        {10, 900, 1571, {100, 108}}, // 1.571 rad: down; 8.99999 truncates to 8
        {10, 800, 3142, {93, 100}},  // 3.142 rad: left; -7.99999 truncates to -7
        {0, 12345, 777, {100, 100}}, // no radius: on the centre
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
        const Point dot = airbrush_dot({100, 100}, c.radius, c.first, c.second);
        EXPECT_EQ(dot.x, c.expected.x);
        EXPECT_EQ(dot.y, c.expected.y);
    }
}

TEST(AirbrushPause, FollowsTheProcessorAndTheLineWidth) {
    struct Case {
        uint16_t processor, width;
        uint32_t pause;
    };
    const Case cases[] = {{386, 0, 1}, {386, 1, 1},  {386, 3, 0}, {486, 1, 8},
                          {486, 3, 4}, {486, 11, 4}, {586, 1, 0}, {0, 3, 0}};
    for (const Case& c : cases) EXPECT_EQ(airbrush_pause_ms(c.processor, c.width), c.pause);
}

class AirbrushTest : public PaintScreen {};

TEST_F(AirbrushTest, SpraysOneDotPerPollWithinTheRadius) {
    std::vector<MouseFrame> frames(400, MouseFrame{300, 200, 1});
    script_mouse(frames);
    const uint32_t dots = spray_airbrush({{300, 200}, 2, canvas, nullptr}, {3, ink}, {5, 20, 0, 1});
    EXPECT_EQ(dots, 400u);
    EXPECT_EQ(count(0, 0, 639, 479, 3), 0);
    const int painted = count(295, 195, 305, 205, ink);
    EXPECT_GT(painted, 20);
    EXPECT_EQ(count(0, 0, 639, 479, ink), painted);
    EXPECT_EQ(visible_draws(), 0);
    EXPECT_TRUE(pointer_visible());
}

TEST_F(AirbrushTest, WideLinesUseTheLargeRadiusAndDotsStayInTheCanvas) {
    // At the canvas corner most dots of a radius of 20 fall outside it.
    std::vector<MouseFrame> frames(1500, MouseFrame{10, 10, 1});
    script_mouse(frames);
    spray_airbrush({{10, 10}, 1, canvas, nullptr}, {ink, 3}, {1, 20, 0, 3});
    const int inside = count(88, 16, 624, 464, ink);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(count(0, 0, 639, 479, ink), inside);
    EXPECT_GT(count(100, 16, 108, 36, ink), 0); // beyond the small radius
}

} // namespace
