#include <gtest/gtest.h>

#include <ostream>

#include "tests/paint/selection_fixture.h"

namespace {

using SelectionFloatTest = SelectionTest;

struct LeftBehindCase {
    const char* name;
    uint8_t shift_flags; // at the release of the lifting drag
    bool copy_stays;     // the lifted pixels stay behind, else the right colour
    friend void PrintTo(const LeftBehindCase& c, std::ostream* os) { *os << c.name; }
};

class SelectionLeftBehindTest : public SelectionTest, public ::testing::WithParamInterface<LeftBehindCase> {};

TEST_P(SelectionLeftBehindTest, MovingALiftedRectangleLeavesTheHoleOrTheCopy) {
    bios_set_shift_flags(GetParam().shift_flags);
    lift(100, 100, 140, 130);
    bios_set_shift_flags(0);
    ASSERT_NE(app_state.selection_floating, 0);
    EXPECT_EQ(selection.rect.left, 100);
    EXPECT_EQ(selection.rect.bottom, 130);
    // A press inside drags it by (+100, +50); the pixels move on release.
    press_and_drag({{110, 110}, {150, 130}, {210, 160}});
    EXPECT_EQ(selection.rect.left, 200);
    EXPECT_EQ(selection.rect.top, 150);
    EXPECT_EQ(selection.rect.right, 240);
    EXPECT_EQ(selection.rect.bottom, 180);
    // Inside the frame the moved pixels show already.
    EXPECT_TRUE(shows_pattern(201, 151, 239, 179, 101, 101));
    drop_selection();
    EXPECT_EQ(app_state.selection_floating, 0);
    EXPECT_NE(app_state.canvas_newer, 0);
    EXPECT_TRUE(shows_pattern(200, 150, 240, 180, 100, 100));
    if (GetParam().copy_stays)
        EXPECT_TRUE(shows_pattern(100, 100, 140, 130, 100, 100));
    else
        EXPECT_EQ(count(100, 100, 140, 130, right_colour), 41 * 31);
    // Outside both places nothing changed.
    EXPECT_TRUE(shows_pattern(300, 300, 400, 400, 300, 300));
}

INSTANTIATE_TEST_SUITE_P(Shift, SelectionLeftBehindTest,
                         ::testing::Values(LeftBehindCase{"no_shift", 0, false},
                                           LeftBehindCase{"left_shift", shift_left, true},
                                           LeftBehindCase{"right_shift_only", shift_right, false}),
                         CaseName());

TEST_F(SelectionFloatTest, APressAndReleaseOnOnePointLiftsNothing) {
    const std::vector<uint8_t> before = screen_copy();
    lift(200, 200, 200, 200);
    EXPECT_EQ(app_state.selection_floating, 0);
    EXPECT_EQ(selection.image, nullptr);
    EXPECT_EQ(screen_copy(), before);
    EXPECT_FALSE(entry_enabled(edit_cut));
}

TEST_F(SelectionFloatTest, ALiftThatLiftsNothingKeepsADroppedSelectionUncommitted) {
    lift(100, 100, 140, 130);
    press_and_drag({{110, 110}, {210, 110}});
    press_and_drag({{400, 400}}); // drops it: the canvas is newer than the picture
    ASSERT_NE(app_state.canvas_newer, 0);
    lift(300, 300, 300, 300);
    EXPECT_NE(app_state.canvas_newer, 0);
    lift(300, 300, 340, 340);
    EXPECT_NE(app_state.canvas_newer, 0);
}

TEST_F(SelectionFloatTest, LiftingEnablesTheEditEntriesAndDroppingDisablesThem) {
    lift(100, 100, 140, 130);
    for (const uint16_t entry : {edit_cut, edit_copy, edit_clear, edit_invert, edit_rotate_270, edit_matrix})
        EXPECT_TRUE(entry_enabled(entry)) << entry;
    // The frame shows around the lifted pixels.
    EXPECT_NE(pixel(100, 100), pattern(100, 100));
    EXPECT_NE(pixel(140, 120), pattern(140, 120));
    // A press outside the selection drops it where it is.
    press_and_drag({{300, 300}});
    EXPECT_EQ(app_state.selection_floating, 0);
    EXPECT_TRUE(shows_pattern(100, 100, 140, 130, 100, 100));
    for (const uint16_t entry : {edit_cut, edit_copy, edit_clear, edit_invert, edit_scale, edit_matrix})
        EXPECT_FALSE(entry_enabled(entry)) << entry;
}

struct EdgeCase {
    const char* name;
    std::pair<int, int> to; // where the drag from (110, 110) ends
    Rect expected;
    friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

class SelectionEdgeTest : public SelectionTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(SelectionEdgeTest, ADragPastTheCanvasEdgeStopsAtTheEdge) {
    lift(100, 100, 140, 130);
    press_and_drag({{110, 110}, GetParam().to});
    const Rect& r = selection.rect;
    const Rect& e = GetParam().expected;
    EXPECT_EQ(r.left, e.left);
    EXPECT_EQ(r.top, e.top);
    EXPECT_EQ(r.right, e.right);
    EXPECT_EQ(r.bottom, e.bottom);
    drop_selection();
    EXPECT_TRUE(shows_pattern(e.left, e.top, e.right, e.bottom, 100, 100));
}

INSTANTIATE_TEST_SUITE_P(Edges, SelectionEdgeTest,
                         ::testing::Values(EdgeCase{"right_bottom", {639, 479}, {584, 434, 624, 464}},
                                           EdgeCase{"left_top", {0, 0}, {88, 16, 128, 46}},
                                           EdgeCase{"right_only", {620, 150}, {584, 140, 624, 170}}),
                         CaseName());

TEST_F(SelectionFloatTest, CtrlAtTheDropAndsTheSelectionIntoTheCanvasUnderIt) {
    bios_set_shift_flags(shift_left); // keep the lifted pixels behind
    lift(100, 100, 140, 130);
    bios_set_shift_flags(0);
    press_and_drag({{110, 110}, {130, 110}}); // by (+20, 0): overlapping its old place
    bios_set_shift_flags(shift_ctrl);
    drop_selection();
    for (int y = 100; y <= 130; ++y)
        for (int x = 120; x <= 160; ++x)
            ASSERT_EQ(pixel(x, y), pattern(x - 20, y) & pattern(x, y)) << x << ", " << y;
}

TEST_F(SelectionFloatTest, CtrlAtTheReleaseOfADragAndsAtTheNewPlace) {
    lift(100, 100, 140, 130);
    bios_set_shift_flags(shift_ctrl);
    press_and_drag({{110, 110}, {310, 310}});
    for (int y = 301; y < 330; ++y)
        for (int x = 301; x < 340; ++x)
            ASSERT_EQ(pixel(x, y), pattern(x - 200, y - 200) & pattern(x, y)) << x << ", " << y;
}

struct NudgeCase {
    uint16_t key;
    int dx, dy;
    bool taken; // the key is read from the buffer
    friend void PrintTo(const NudgeCase& c, std::ostream* os) { *os << "key " << c.key; }
};

class SelectionNudgeTest : public SelectionTest, public ::testing::WithParamInterface<NudgeCase> {};

TEST_P(SelectionNudgeTest, CursorKeysMoveTheSelectionOnePixel) {
    lift(100, 100, 140, 130);
    bios_key_push(GetParam().key);
    nudge_selection();
    EXPECT_EQ(selection.rect.left, 100 + GetParam().dx);
    EXPECT_EQ(selection.rect.top, 100 + GetParam().dy);
    EXPECT_EQ(selection.rect.right - selection.rect.left, 40);
    EXPECT_EQ(bios_key_waiting(), !GetParam().taken);
    drop_selection();
    EXPECT_TRUE(shows_pattern(100 + GetParam().dx, 100 + GetParam().dy, 140 + GetParam().dx,
                              130 + GetParam().dy, 100, 100));
}

INSTANTIATE_TEST_SUITE_P(Keys, SelectionNudgeTest,
                         ::testing::Values(NudgeCase{0x4800, 0, -1, true}, NudgeCase{0x5000, 0, 1, true},
                                           NudgeCase{0x7300, -1, 0, true}, NudgeCase{0x4D00, 1, 0, true},
                                           NudgeCase{0x4700, -1, -1, true}, NudgeCase{0x8400, 1, -1, true},
                                           NudgeCase{0x7500, -1, 1, true}, NudgeCase{0x5100, 1, 1, true},
                                           NudgeCase{0x1E61, 0, 0, false},   // 'a' goes to the menus
                                           NudgeCase{0x3B00, 0, 0, false})); // F1

TEST_F(SelectionFloatTest, NudgingAgainstTheCanvasEdgeKeepsTheSelectionThere) {
    lift(88, 16, 120, 40);
    bios_key_push(0x4800);
    nudge_selection();
    EXPECT_EQ(selection.rect.top, 16);
    EXPECT_EQ(selection.rect.bottom, 40);
    EXPECT_FALSE(bios_key_waiting());
    EXPECT_TRUE(shows_pattern(89, 17, 119, 39, 89, 17));
}

} // namespace
