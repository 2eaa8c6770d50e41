// The text tool in the program: the tool table, the picture set-up's
// font, the main loop's text-entry step and the end of entry when a menu
// opens, and Ctrl+Z ending it.
#include <cstring>

#include "app/main_loop.h"
#include "paint/text_font_table.h"
#include "paint/text_menu.h"
#include "paint/text_tool.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"
#include "resources/startup_resources.h"
#include "tests/app/app_fixture.h"
#include "tests/paint/text_font_art.h"
#include "tests/support/temp_drive.h"

namespace {

class TextWiringTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        font = make_font(small_font());
        const std::string path = drive.dos("FONTS.RES");
        ASSERT_TRUE(make_font_file(path, {font}));
        resource_file = res_open(path.c_str());
        ASSERT_NE(resource_file, 0);
        startup_resources.font_count = 1;
    }
    void TearDown() override {
        end_text();
        release_font_table();
        reset_text_for_picture();
        fonts_menu.count = 0;
        startup_resources.font_count = 0;
        res_close(resource_file);
        resource_file = 0;
        AppTest::TearDown();
    }
    uint32_t width_of(const char* line) const {
        return text_width(line, static_cast<uint16_t>(std::strlen(line)),
                          {font.data(), static_cast<uint16_t>(font.size())});
    }

    TempDrive drive;
    std::vector<uint8_t> font;
};

TEST_F(TextWiringTest, TypedTextGoesIntoThePictureWithoutItsCaretWhenAMenuIsPressed) {
    // The canvas press at (150, 100) is picture pixel (62, 84); then a press
    // on the menu bar right of the last menu.
    start_program("click 150 100\nwait 1\nwait 1\nclick 620 4\nwait 1");
    open_picture(640, 480);
    ASSERT_EQ(text_state.loaded, 0); // the first family's font, loaded by the set-up
    select_tool(tool_text);
    passes(1);
    ASSERT_NE(text_state.active, 0);
    for (const uint16_t key : {uint16_t{'a'}, uint16_t{'b'}}) {
        bios_key_push(key);
        passes(1);
    }
    EXPECT_EQ(std::string(text_state.line, text_state.length), "ab");
    passes(1);
    EXPECT_EQ(text_state.active, 0);
    commit_canvas();
    // 'a' is "#." ".#" "##"; the caret stood one pixel after the line.
    EXPECT_EQ(picture_pixel(62, 84), drawing_colours.left);
    EXPECT_EQ(picture_pixel(63, 85), drawing_colours.left);
    const int caret = 62 + static_cast<int>(width_of("ab")) + 1;
    for (int y = 84; y <= 87; ++y) EXPECT_EQ(picture_pixel(caret, y), picture_colour(caret, y)) << y;
}

TEST_F(TextWiringTest, AnAltShortcutEndsEntryBeforeItsCommandRuns) {
    start_program("click 150 100\nwait 1\nwait 1\nwait 1");
    open_picture(640, 480);
    select_tool(tool_text);
    passes(1);
    bios_key_push('a');
    passes(1);
    ASSERT_NE(text_state.active, 0);
    bios_key_push(0x2200); // Alt+G: the grid
    passes(1);
    EXPECT_EQ(text_state.active, 0);
    EXPECT_FALSE(bios_key_waiting());
}

TEST_F(TextWiringTest, CtrlZEndsEntryAndUndoesTheTypedLineWhichCtrlYRedoes) {
    start_program("click 150 100\nwait 1\nwait 1\nwait 1\nwait 1\nwait 1");
    open_picture(640, 480);
    select_tool(tool_text);
    passes(1);
    for (const uint16_t key : {uint16_t{'a'}, uint16_t{'b'}}) {
        bios_key_push(key);
        passes(1);
    }
    ASSERT_NE(text_state.active, 0);
    bios_key_push(26); // Ctrl+Z
    passes(1);
    EXPECT_EQ(text_state.active, 0);
    EXPECT_FALSE(bios_key_waiting());
    for (int x = 62; x < 62 + static_cast<int>(width_of("ab")) + 2; ++x)
        for (int y = 84; y <= 87; ++y) ASSERT_EQ(picture_pixel(x, y), picture_colour(x, y)) << x << "," << y;
    bios_key_push(25); // Ctrl+Y: the line without its caret
    passes(1);
    EXPECT_EQ(picture_pixel(62, 84), drawing_colours.left);
    EXPECT_EQ(picture_pixel(63, 85), drawing_colours.left);
    const int caret = 62 + static_cast<int>(width_of("ab")) + 1;
    for (int y = 84; y <= 87; ++y) EXPECT_EQ(picture_pixel(caret, y), picture_colour(caret, y)) << y;
}

} // namespace
