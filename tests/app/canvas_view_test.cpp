// The canvas view in window and full-screen mode, and "Full scn".
#include "app/canvas_view.h"
#include "paint/tool_box.h"
#include "document/document.h"
#include "resources/config_block.h"
#include "tests/app/app_fixture.h"
#include "ui/menu_static.h"

namespace {

using CanvasViewTest = AppTest;

bool same_rect(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(CanvasViewTest, AFullSizePictureInWindowModeGetsBothBarsBesideTheToolBox) {
    start_program();
    open_picture(640, 480);
    EXPECT_EQ(canvas_view.width, 537);
    EXPECT_EQ(canvas_view.height, 449);
    ASSERT_TRUE(canvas_view.has_vertical && canvas_view.has_horizontal);
    EXPECT_TRUE(same_rect(canvas_place.window, {88, 16, 624, 464}));
    EXPECT_TRUE(same_rect(canvas_place.hit, {84, 12, 628, 468}));
    EXPECT_EQ(canvas_view.vertical.x, 625);
    EXPECT_EQ(canvas_view.vertical.y, 15);
    EXPECT_EQ(canvas_view.vertical.maximum, 480 - 449);
    EXPECT_EQ(canvas_view.horizontal.x, 87);
    EXPECT_EQ(canvas_view.horizontal.y, 465);
    EXPECT_EQ(canvas_view.horizontal.maximum, 640 - 537);
    EXPECT_EQ(extra_menu.entries[extra_full_screen].text[0], marker_enabled);

    const Picture s = screen();
    EXPECT_EQ(s.at(87, 15), black); // the frame around the canvas
    EXPECT_EQ(s.at(88, 16), picture_colour(0, 0));
    EXPECT_EQ(s.at(624, 464), picture_colour(536, 448));
    EXPECT_EQ(s.at(630, 470), grey); // the corner where the bars meet
    // Icon i at x 12 or 45, y 33 (i div 2) + 19; the first is drawn raised
    // with its frame (the current tool, 0, is pressed).
    EXPECT_EQ(tool_buttons[1].rect.left, 45);
    EXPECT_EQ(tool_buttons[17].rect.top, 33 * 8 + 19);
    EXPECT_EQ(tool_buttons[0].selected, 0xFF);
}

TEST_F(CanvasViewTest, ASmallPictureInFullScreenModeIsClosedByBlackLines) {
    start_program();
    open_picture(100, 80, true);
    EXPECT_FALSE(canvas_view.has_vertical || canvas_view.has_horizontal);
    EXPECT_TRUE(same_rect(canvas_place.window, {0, 11, 99, 90}));
    EXPECT_TRUE(same_rect(canvas_place.hit, canvas_place.window));
    EXPECT_EQ(extra_menu.entries[extra_full_screen].text[0], marker_checked);
    const Picture s = screen();
    for (int y = 11; y <= 91; ++y) EXPECT_EQ(s.at(100, y), black) << y;
    for (int x = 0; x <= 100; ++x) EXPECT_EQ(s.at(x, 91), black) << x;
    EXPECT_EQ(s.at(99, 90), picture_colour(99, 79));
    EXPECT_EQ(s.at(101, 50), light_grey);
    EXPECT_EQ(s.at(50, 92), light_grey);
    EXPECT_EQ(tool_buttons[0].rect.left, 0) << "no tool box in full-screen mode";
}

TEST_F(CanvasViewTest, FullScreenTwiceReturnsToTheSameLayoutWithThePaintingCommitted) {
    start_program();
    open_picture(200, 150);
    const Picture before = screen();
    screen_driver.put_pixel(100, 50, 7);
    app_state.canvas_newer = 0xFF;

    toggle_full_screen(extra_full_screen, 0);
    EXPECT_NE(config_block.full_screen, 0);
    EXPECT_TRUE(same_rect(canvas_place.window, {0, 11, 199, 160}));
    EXPECT_EQ(picture_pixel(100 - 88, 50 - 16), 7);
    EXPECT_EQ(screen().at(100 - 88, 50 - 16 + 11), 7);

    toggle_full_screen(extra_full_screen, 0);
    EXPECT_EQ(config_block.full_screen, 0);
    EXPECT_EQ(app_state.canvas_newer, 0);
    Picture expected = before;
    expected.pixels[50 * expected.width + 100] = 7;
    EXPECT_TRUE(screen() == expected);
}

TEST_F(CanvasViewTest, ScrollingShowsThePictureFromTheNewPosition) {
    start_program("drag 632 200 632 400");
    open_picture(640, 480);
    passes(1);
    EXPECT_GT(canvas_place.v, 0);
    EXPECT_EQ(canvas_place.v, canvas_view.vertical.value);
    EXPECT_EQ(screen().at(88, 16), picture_colour(0, canvas_place.v));
}

} // namespace
