// The magnifier: cells painted in the pressed colour, Ok and Cancel, and
// the Shift colour pick.
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "tests/app/app_fixture.h"

namespace {

using MagnifierTest = AppTest;

// A press at (100, 50) of a 200 x 150 picture in window mode shows the
// block from canvas offset (12, 34); its cells start at (40, 62), Ok is at
// (40, 273) and Cancel at (80, 273).
struct MagnifyCase {
    const char* name;
    const char* script;
    uint8_t expected; // the canvas pixel at (100, 50) afterwards
    uint16_t left_colour;
};

TEST_F(MagnifierTest, CellsTakeThePressedColourAndOkPutsThemOnTheCanvas) {
    const uint8_t before = picture_colour(12, 34);
    const MagnifyCase cases[] = {
        {"paint and Ok", "click 100 50\nclick 41 63 R\nclick 48 280", 199, 0},
        {"paint and Cancel", "click 100 50\nclick 41 63 R\nclick 90 280", before, 0},
        {"Shift picks a colour", "click 100 50\nshift 2\nclick 45 63\nshift 0\nclick 48 280", before,
         picture_colour(13, 34)},
    };
    for (const MagnifyCase& c : cases) {
        SCOPED_TRACE(c.name);
        start_program(c.script);
        open_picture(200, 150);
        select_tool(tool_magnifier);
        drawing_colours.right = 199;
        passes(1);
        EXPECT_EQ(screen().at(100, 50), c.expected);
        EXPECT_EQ(drawing_colours.left, c.left_colour);
        EXPECT_EQ(screen().at(20, 200), light_grey) << "the window is closed";
        EXPECT_EQ(beeps(), 0);
        TearDown();
        SetUp();
    }
}

TEST_F(MagnifierTest, TheBlockStaysInsideTheCanvasNearItsEdges) {
    // A press at the canvas's bottom-right corner shows its last 40 x 40
    // pixels: the first cell is canvas pixel (160, 110).
    start_program("click 287 165\nclick 41 63 R\nclick 48 280");
    open_picture(200, 150);
    select_tool(tool_magnifier);
    drawing_colours.right = 199;
    passes(1);
    EXPECT_EQ(screen().at(88 + 160, 16 + 110), 199);
}

} // namespace
