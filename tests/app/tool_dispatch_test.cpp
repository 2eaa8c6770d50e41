// The tool dispatcher: snapping, constraints, the rubber band, the choice
// of tool with revert and the restore brush, the colour picker.
#include <vector>

#include "imageops/grid_settings.h"
#include "paint/tool_box.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "tests/app/app_fixture.h"

namespace {

using ToolDispatchTest = AppTest;

struct SnapCase {
    uint16_t width, height;
    Point press, snapped;
};

TEST_F(ToolDispatchTest, TheGridSnapsToTheNearestLineWithTiesUpAndTheEdgesAsTheyAllow) {
    const SnapCase cases[] = {
        {640, 480, {91, 19}, {88, 16}},
        {640, 480, {92, 19}, {96, 16}}, // picture x 4: the tie goes up
        {640, 480, {84, 12}, {88, 16}}, // picture -4: 0 below, -8 negative
        // 104 x 104: x 101 cannot become 104 (not below the width), y can.
        {104, 104, {88 + 101, 16 + 101}, {88 + 96, 16 + 104}},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.press.x);
        start_program();
        open_picture(c.width, c.height);
        grid_settings.on = true;
        Point p = c.press;
        snap_to_grid(p);
        EXPECT_EQ(p.x, c.snapped.x);
        EXPECT_EQ(p.y, c.snapped.y);
        grid_settings.on = false;
        p = c.press;
        snap_to_grid(p);
        EXPECT_EQ(p.x, c.press.x);
        TearDown();
        SetUp();
    }
}

struct ConstrainCase {
    uint8_t shift;
    Point to, expected;
};

TEST_F(ToolDispatchTest, ConstraintKeysFollowLeftShiftRightShiftAndAlt) {
    const ConstrainCase cases[] = {
        {shift_alt, {90, 130}, {70, 130}},    {shift_alt, {130, 90}, {130, 70}},
        {shift_alt, {100, 110}, {110, 110}}, // a zero offset counts as positive
        {shift_left, {150, 120}, {150, 100}}, {shift_right, {150, 120}, {100, 120}},
        {0, {150, 120}, {150, 120}},
    };
    for (const ConstrainCase& c : cases) {
        bios_set_shift_flags(c.shift);
        Point p = c.to;
        constrain_axis({100, 100}, p);
        EXPECT_EQ(p.x, c.expected.x) << int{c.shift};
        EXPECT_EQ(p.y, c.expected.y) << int{c.shift};
    }
    bios_set_shift_flags(shift_left);
    Point p{150, 120};
    constrain_diagonal({100, 100}, p);
    EXPECT_EQ(p.x, 150) << "the diagonal needs Alt";
}

std::vector<Rect> spans;
void record_span(const ToolPress&, const Rect& span) { spans.push_back(span); }

struct BandCase {
    uint16_t tool;
    const char* script;
    std::vector<Rect> expected;
};

TEST_F(ToolDispatchTest, TheRubberBandEndsWhereTheRulesPutTheLastPoint) {
    const BandCase cases[] = {
        {tool_rectangle, "shift 8\ndrag 300 300 290 330", {{270, 300, 300, 330}}},
        {tool_rectangle, "drag 100 100 150 100", {}},
        {tool_line, "drag 100 100 150 100", {{100, 100, 150, 100}}},
        {tool_line, "shift 2\ndrag 100 100 150 130", {{100, 100, 150, 100}}},
        // Clamped into the canvas less the line's half width.
        {tool_rectangle, "drag 100 100 700 10", {{100, 16, 624, 100}}},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.script);
        start_program(c.script);
        open_picture(640, 480);
        const Picture before = screen();
        ToolEntry saved = tool_table[c.tool];
        tool_table[c.tool].finish = record_span;
        spans.clear();
        select_tool(c.tool);
        Point press{};
        const uint16_t buttons = get_event(press);
        apply_tool(press, buttons);
        tool_table[c.tool] = saved;
        ASSERT_EQ(spans.size(), c.expected.size());
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].left, c.expected[i].left);
            EXPECT_EQ(spans[i].top, c.expected[i].top);
            EXPECT_EQ(spans[i].right, c.expected[i].right);
            EXPECT_EQ(spans[i].bottom, c.expected[i].bottom);
        }
        EXPECT_EQ(app_state.canvas_newer != 0, !c.expected.empty());
        EXPECT_TRUE(crop(screen(), 88, 16, 624, 464) == crop(before, 88, 16, 624, 464))
            << "the band is erased";
        TearDown();
        SetUp();
    }
}

TEST_F(ToolDispatchTest, RevertRestoresTheCanvasAndPressesThePreviousToolAgain) {
    start_program();
    open_picture(200, 150);
    select_tool(tool_rectangle);
    const Picture clean = screen();
    screen_driver.fill_rect(100, 40, 140, 60, 9);
    app_state.canvas_newer = 0xFF;

    select_tool(tool_revert);
    EXPECT_EQ(app_state.current_tool, tool_rectangle);
    EXPECT_EQ(tool_buttons[tool_rectangle].selected, 0xFF);
    EXPECT_EQ(tool_buttons[tool_revert].selected, 0);
    EXPECT_EQ(app_state.canvas_newer, 0);
    EXPECT_TRUE(screen() == clean);
    EXPECT_EQ(picture_pixel(20, 30), picture_colour(20, 30));
}

TEST_F(ToolDispatchTest, TheRestoreBrushLeavesPaintingUncommittedAndOtherToolsCommitIt) {
    start_program();
    open_picture(200, 150);
    screen_driver.put_pixel(100, 40, 9);
    app_state.canvas_newer = 0xFF;
    select_tool(tool_restore_brush);
    EXPECT_NE(app_state.canvas_newer, 0);
    EXPECT_EQ(picture_pixel(12, 24), picture_colour(12, 24));
    select_tool(tool_line);
    EXPECT_EQ(app_state.canvas_newer, 0);
    EXPECT_EQ(picture_pixel(12, 24), 9);
}

TEST_F(ToolDispatchTest, TheColourPickerTakesTheSnappedPixelForThePressedButton) {
    start_program("click 93 21 R\nclick 103 29");
    open_picture(200, 150);
    select_tool(tool_colour_picker);
    grid_settings.on = true;
    for (uint16_t expected_left : {uint16_t{0}, uint16_t{picture_colour(16, 16)}}) {
        Point press{};
        const uint16_t buttons = get_event(press);
        apply_tool(press, buttons);
        get_event(press);
        EXPECT_EQ(drawing_colours.left, expected_left);
    }
    EXPECT_EQ(drawing_colours.right, picture_colour(8, 8));
    EXPECT_EQ(app_state.canvas_newer, 0);
}

TEST_F(ToolDispatchTest, NoToolIsChosenWhileNoPictureIsOpen) {
    start_program();
    select_tool(tool_line);
    EXPECT_EQ(app_state.current_tool, no_tool);
}

} // namespace
