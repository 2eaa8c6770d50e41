// One pass of the main loop: where a press goes, and the keys it leaves.
#include <vector>

#include "app/main_loop.h"
#include "paint/tool_box.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "tests/app/app_fixture.h"
#include "ui/menu_static.h"

namespace {

using MainLoopTest = AppTest;

std::vector<Point> presses;
void record_press(const ToolPress& press) { presses.push_back(press.start); }

struct PressCase {
    const char* name;
    const char* script;
    bool reaches_tool;
};

TEST_F(MainLoopTest, PressesInsideTheHitRectangleReachTheToolAndOthersBeep) {
    const PressCase cases[] = {
        {"inside the canvas", "click 150 100", true},
        {"4 pixels left of and above the canvas", "click 84 12", true},
        {"5 pixels left of the canvas", "click 83 100", false},
        {"the desktop below the canvas", "click 300 475", false},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        start_program(c.script);
        open_picture(200, 150);
        const ToolEntry saved = tool_table[tool_brush];
        tool_table[tool_brush].run = record_press;
        select_tool(tool_brush);
        presses.clear();
        passes(1);
        tool_table[tool_brush] = saved;
        EXPECT_EQ(presses.size(), c.reaches_tool ? 1u : 0u);
        EXPECT_EQ(app_state.modified, c.reaches_tool ? -1 : 0);
        EXPECT_EQ(beeps(), c.reaches_tool ? 0 : 1);
        TearDown();
        SetUp();
    }
}

TEST_F(MainLoopTest, APressWithNoToolChangesNothingButMarksThePictureModified) {
    start_program("drag 300 100 320 120\nwait 3");
    open_picture(640, 480);
    select_tool(tool_none);
    const Picture before = screen();
    passes(2);
    EXPECT_EQ(app_state.modified, -1);
    EXPECT_TRUE(screen() == before);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(MainLoopTest, AToolIconReleasedOutsideItStillSelectsItsTool) {
    // Icon 5 is at (45, 85).
    start_program("drag 60 100 300 300");
    open_picture(200, 150);
    passes(1);
    EXPECT_EQ(app_state.current_tool, tool_rectangle);
    EXPECT_EQ(app_state.previous_tool, tool_rectangle_selection);
    EXPECT_EQ(tool_buttons[tool_rectangle].selected, 0xFF);
}

bool closed = false;
void record_close(uint16_t, uint16_t) { closed = true; }

TEST_F(MainLoopTest, AnOrdinaryKeyNobodyTakesDoesNotHoldUpTheShortcutsBehindIt) {
    start_program();
    file_menu.entries[file_close].handler = record_close;
    closed = false;
    bios_key_push(0x1E61); // 'a' while no text is being typed
    bios_key_push(0x2C00); // Alt+Z: Close, still disabled
    passes(1);
    EXPECT_FALSE(closed);
    EXPECT_FALSE(bios_key_waiting() && (bios_key_peek() & 0xFF) != 0) << "the 'a' is dropped";
    passes(1);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(bios_key_waiting());
}

TEST_F(MainLoopTest, TheColourMenuSetsTheDrawingColoursOfAnOpenPicture) {
    // Colour is menu 5 in the bar (no fonts): its area starts at x 336;
    // colour 27 is in column 3, row 3.
    start_program("click 340 4\nclick 368 43 R");
    open_picture(200, 150);
    passes(2);
    EXPECT_EQ(drawing_colours.right, 3 + 8 * 3);
    EXPECT_EQ(drawing_colours.left, 0);
}

} // namespace
