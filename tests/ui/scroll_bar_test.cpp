// Scroll bars: layout, value arithmetic, arrows, paging and the thumb.
#include <chrono>

#include "platform/dos_memory.h"
#include "tests/ui/ui_fixture.h"
#include "ui/hit_test.h"
#include "ui/icons.h"
#include "ui/scroll_bar.h"
#include "ui/window.h"

namespace {

using ScrollBarTest = UiTest;

// A vertical bar at (300, 50), 100 long: arrows (300, 50)-(315, 65) and
// (300, 135)-(315, 150), track 65 to 135, thumb travel c = 52, so the
// thumb's top runs from 66 (value 0) to 119 (the last value).
constexpr int16_t bar_x = 300, bar_y = 50, bar_length = 100;

void add_test_bar(ScrollBar& bar, int16_t maximum, int16_t value, uint16_t enabled = control_enabled) {
    add_vscroll(desktop_window, bar, bar_x, bar_y, bar_length, 0, maximum, value, enabled);
}

void expect_thumb_drawn_at(const Picture& s, int top) {
    EXPECT_EQ(s.at(bar_x, top), black);
    EXPECT_EQ(s.at(bar_x + 1, top + 1), white);
    EXPECT_EQ(s.at(bar_x + 8, top + 8), grey);
    EXPECT_EQ(s.at(bar_x + 15, top + 15), dark_grey);
}

TEST_F(ScrollBarTest, TheValuePlacesTheThumb) {
    start();
    struct Case {
        int16_t maximum, value;
        int delta;
        int16_t result;
        int16_t top;
    };
    const Case cases[] = {
        {10, 0, 0, 0, 66},
        {10, 9, 0, 9, 119},
        {10, 5, 0, 5, 66 + 26},
        {10, 12, 0, 9, 119},
        {10, 3, -8, 0, 66},
        {10, 8, 8, 9, 119},
        {1, 0, 1, 0, 66},
        {0, 0, 0, 0, 66},
        {30000, 15000, 0, 15000, 66 + 26},
        {30000, 29998, 0, 29998, 66 + 51},
    };
    for (const Case& c : cases) {
        ScrollBar bar{};
        add_test_bar(bar, c.maximum, c.value);
        set_scroll_value(bar, c.delta);
        EXPECT_EQ(bar.value, c.result) << c.maximum << " " << c.value << " " << c.delta;
        EXPECT_EQ(bar.thumb.top, c.top) << c.maximum << " " << c.value << " " << c.delta;
        EXPECT_EQ(bar.thumb.bottom, c.top + 16);
    }
}

TEST_F(ScrollBarTest, TheRectanglesOfBothDirections) {
    start();
    ScrollBar v{}, h{};
    add_test_bar(v, 10, 5);
    add_hscroll(desktop_window, h, 100, 300, 200, 0, 10, 5, control_enabled);
    struct Case {
        const char* name;
        Rect actual, expected;
    };
    const Case cases[] = {
        {"v bar", v.bar, {300, 50, 315, 150}},
        {"v first", v.first_arrow, {300, 50, 315, 65}},
        {"v second", v.second_arrow, {300, 135, 315, 150}},
        {"v track", v.track, {300, 65, 315, 135}},
        {"v thumb", v.thumb, {300, 92, 315, 108}},
        {"h bar", h.bar, {100, 300, 300, 315}},
        {"h first", h.first_arrow, {100, 300, 115, 315}},
        {"h second", h.second_arrow, {285, 300, 300, 315}},
        {"h track", h.track, {115, 300, 285, 315}},
        {"h thumb", h.thumb, {116 + 76, 300, 208, 315}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual.left, c.expected.left) << c.name;
        EXPECT_EQ(c.actual.top, c.expected.top) << c.name;
        EXPECT_EQ(c.actual.right, c.expected.right) << c.name;
        EXPECT_EQ(c.actual.bottom, c.expected.bottom) << c.name;
    }
    const Picture s = screen();
    // Arrows rendered raised at the ends, the thumb between them.
    const struct {
        const uint8_t* icon;
        int x, y;
    } arrows[] = {{arrow_up_icon, 300, 50},
                  {arrow_down_icon, 300, 135},
                  {arrow_left_icon, 100, 300},
                  {arrow_right_icon, 285, 300}};
    for (const auto& a : arrows) {
        uint8_t* image = icon_raised(a.icon);
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c)
                ASSERT_EQ(s.at(a.x + c, a.y + r), image[4 + r * 16 + c]) << a.x << "," << a.y;
        dos_free(image);
    }
    expect_thumb_drawn_at(s, 92);
    EXPECT_EQ(s.at(315, 80), black); // the bar's frame
    EXPECT_EQ(s.at(307, 80), grey);  // the track
    EXPECT_EQ(s.at(192, 300), black);
    EXPECT_EQ(s.at(193, 301), white);
    EXPECT_EQ(s.at(207, 314), dark_grey);
}

TEST_F(ScrollBarTest, HoldingTheDownArrowStopsOneShortThenReadsTheMaximumFromTheThumb) {
    start("move 307 140\ndown\nwait 40\nup\n");
    ScrollBar bar{};
    add_test_bar(bar, 10, 0);
    const Picture drawn = screen();
    polls(2);
    const auto started = std::chrono::steady_clock::now();
    track_scroll_bar(bar, kind_vscroll | hit_second_arrow);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(bar.value, 10);
    EXPECT_EQ(bar.thumb.top, 119);
    // Nine steps: 250 ms before the second, 25 ms before each later one.
    EXPECT_GE(elapsed, std::chrono::milliseconds(250 + 7 * 25));
    const Picture s = screen();
    expect_thumb_drawn_at(s, 119);
    EXPECT_EQ(s.at(307, 70), grey);                                              // erased where it was
    EXPECT_TRUE(crop(s, 300, 135, 315, 150) == crop(drawn, 300, 135, 315, 150)); // arrow restored
}

TEST_F(ScrollBarTest, ArrowsStepWhileHeldInsideAndStopAtTheMinimum) {
    start(
        "move 307 140\ndown\nwait 2\nup\nwait 1\n"               // three steps
        "move 307 140\ndown\nmove 307 100\nwait 3\nup\nwait 1\n" // one, then off the arrow
        "move 307 55\ndown\nwait 20\nup\n");                     // up to the minimum
    ScrollBar bar{};
    add_test_bar(bar, 10, 0);
    polls(2);
    track_scroll_bar(bar, kind_vscroll | hit_second_arrow);
    EXPECT_EQ(bar.value, 3); // 10 * (81 - 65) / 52 read back from the thumb
    EXPECT_EQ(bar.thumb.top, 81);
    polls(2);
    track_scroll_bar(bar, kind_vscroll | hit_second_arrow);
    EXPECT_EQ(bar.value, 4);
    polls(2);
    track_scroll_bar(bar, kind_vscroll | hit_first_arrow);
    EXPECT_EQ(bar.value, 0);
    EXPECT_EQ(bar.thumb.top, 66);
    expect_thumb_drawn_at(screen(), 66);
}

TEST_F(ScrollBarTest, TheTrackPagesByEight) {
    start("click 307 120\nclick 307 80\nclick 307 120\nclick 307 130\n");
    ScrollBar bar{};
    add_test_bar(bar, 10, 0);
    struct Case {
        uint16_t part;
        int16_t value;
    };
    const Case cases[] = {
        {hit_track_after, 8}, {hit_track_before, 0}, {hit_track_after, 8}, {hit_track_after, 10}};
    for (const Case& c : cases) {
        polls(1);
        track_scroll_bar(bar, kind_vscroll | c.part);
        EXPECT_EQ(bar.value, c.value);
    }
}

TEST_F(ScrollBarTest, DraggingTheThumbSetsTheValueFromItsPlace) {
    // The wait after each drag is the poll that sees the button released.
    start(
        "drag 307 70 307 100 1\nwait 1\n"   // 30 down
        "drag 307 100 307 123 1\nwait 1\n"  // to the end of the track
        "drag 307 125 307 160 1\nwait 1\n"  // off the track: stays
        "drag 307 125 307 76 1\nwait 1\n"); // back to the start
    ScrollBar bar{};
    add_test_bar(bar, 10, 0);
    struct Case {
        int16_t top, value;
    };
    const Case cases[] = {{96, 5}, {119, 10}, {119, 10}, {70, 0}};
    for (const Case& c : cases) {
        polls(1);
        ASSERT_EQ(hit_test({307, static_cast<int16_t>(bar.thumb.top + 4)}, desktop_window) & hit_thumb,
                  hit_thumb);
        track_scroll_bar(bar, kind_vscroll | hit_thumb);
        EXPECT_EQ(bar.thumb.top, c.top);
        EXPECT_EQ(bar.value, c.value);
        expect_thumb_drawn_at(screen(), c.top);
    }
}

// The thumb's dark-grey edge lies on the bar's frame; wherever the dragged
// thumb has been, the frame is black again once it has moved on.
TEST_F(ScrollBarTest, ADraggedThumbLeavesTheFrameWhole) {
    start(
        "drag 307 70 307 123 1\nwait 1\n"   // to the end of the track
        "drag 307 125 307 76 1\nwait 1\n"); // back to the start
    ScrollBar bar{};
    add_test_bar(bar, 10, 0);
    for (int drag = 0; drag < 2; ++drag) {
        polls(1);
        track_scroll_bar(bar, kind_vscroll | hit_thumb);
    }
    ASSERT_EQ(bar.thumb.top, 70);
    const Picture s = screen();
    for (int y = bar_y; y <= bar_y + bar_length; ++y) {
        if (y >= bar.thumb.top && y <= bar.thumb.top + 15) continue;
        EXPECT_EQ(s.at(bar_x + 15, y), black) << "row " << y;
    }
}

TEST_F(ScrollBarTest, ADisabledBarHasNoThumbAndIsNeverFound) {
    start("click 307 120\n");
    ScrollBar bar{};
    add_test_bar(bar, 10, 5, control_shown_disabled);
    const Picture drawn = screen();
    EXPECT_EQ(drawn.at(301, 93), grey);  // no thumb's light edge
    EXPECT_EQ(drawn.at(300, 92), black); // the bar's frame only
    EXPECT_EQ(hit_test({307, 120}, desktop_window), kind_vscroll | hit_track_after);
    EXPECT_EQ(find_scroll_bar({307, 120}, desktop_window), nullptr);
    polls(1);
    track_scroll_bar(bar, kind_vscroll | hit_track_after);
    EXPECT_EQ(bar.value, 5);
    EXPECT_TRUE(screen() == drawn);
}

} // namespace
