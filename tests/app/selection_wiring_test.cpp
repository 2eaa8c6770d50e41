// The floating selection in the program: the tool table, the main loop's
// nudge, the Edit menu's shortcuts and the picture set-up's resets.
#include "app/main_loop.h"
#include "app/program_steps.h"
#include "imagemem/bitmap.h"
#include "paint/selection_commands.h"
#include "paint/selection_float.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "tests/app/app_fixture.h"
#include "ui/menu_static.h"

namespace {

class SelectionWiringTest : public AppTest {
protected:
    void TearDown() override {
        reset_selection();
        reset_clipboard();
        AppTest::TearDown();
    }
    static bool enabled(uint16_t entry) { return edit_menu.entries[entry].text[0] == marker_enabled; }
    // The picture's colour at a screen point of the canvas (no scrolling).
    static uint8_t shown(int x, int y) { return picture_colour(x - 88, y - 16); }
};

TEST_F(SelectionWiringTest, ALiftedRectangleIsNudgedCutAndPastedFromTheKeyboard) {
    start_program("drag 100 100 140 130");
    open_picture(640, 480);
    passes(1);
    ASSERT_NE(app_state.selection_floating, 0);
    EXPECT_TRUE(enabled(edit_invert));

    bios_key_push(0x4800); // Up
    passes(1);
    EXPECT_EQ(selection.rect.top, 99);
    EXPECT_EQ(selection.rect.bottom, 129);

    bios_key_push(0x2D00); // Alt+X: Cut, past the nudge
    passes(1);
    EXPECT_EQ(app_state.selection_floating, 0);
    ASSERT_NE(clipboard.picture, nullptr);
    EXPECT_TRUE(enabled(edit_paste));
    const Picture cut = screen();
    EXPECT_EQ(cut.at(120, 110), drawing_colours.right);
    EXPECT_EQ(cut.at(120, 135), shown(120, 135));

    bios_key_push(0x2F00); // Alt+V: Paste
    passes(1);
    ASSERT_NE(app_state.selection_floating, 0);
    EXPECT_EQ(selection.rect.left, 88);
    EXPECT_EQ(selection.rect.top, 16);
    EXPECT_EQ(screen().at(100, 20), shown(112, 104)); // lifted at (100, 100)
    EXPECT_EQ(app_state.modified, -1);

    // Anything that settles the canvas drops the selection.
    settle_canvas();
    EXPECT_EQ(app_state.selection_floating, 0);
    EXPECT_FALSE(enabled(edit_cut));
}

TEST_F(SelectionWiringTest, ANewPictureEmptiesTheClipboard) {
    start_program("drag 100 100 140 130");
    open_picture(640, 480);
    passes(1);
    ASSERT_TRUE(copy_command());
    picture = bitmap_release(picture);
    open_picture(200, 150);
    EXPECT_EQ(app_state.selection_floating, 0);
    EXPECT_EQ(selection.image, nullptr);
    EXPECT_EQ(clipboard.picture, nullptr);
    // Paste of the emptied clipboard does nothing.
    paste_command();
    EXPECT_EQ(app_state.selection_floating, 0);
}

TEST_F(SelectionWiringTest, TheTearDownReleasesTheSelectionAndTheClipboard) {
    start_program("drag 100 100 140 130");
    open_picture(640, 480);
    passes(1);
    ASSERT_TRUE(copy_command());
    ASSERT_NE(selection.image, nullptr);
    release_images_step();
    EXPECT_EQ(picture, nullptr);
    EXPECT_EQ(selection.image, nullptr);
    EXPECT_EQ(selection.background, nullptr);
    EXPECT_EQ(clipboard.picture, nullptr);
}

} // namespace
