// The "Set grid size" and "Set Gradient" dialogs and the menu marks of the
// grid and line-width entries, driven by scripted mouse and keys.
#include <gtest/gtest.h>

#include "imageops/gradient.h"
#include "commands/gradient_dialog.h"
#include "imageops/grid_settings.h"
#include "commands/grid_settings_command.h"
#include "imageops/line_width.h"
#include "commands/line_width_command.h"
#include "tests/paint/dialog_script.h"
#include "tests/paint/paint_screen.h"
#include "ui/menu_static.h"

namespace {

// Drives the grid, gradient and line-width commands, the dialogs by mouse and key scripts prepared
// before the call, as they take their input while the command runs. Results are read from the
// global settings, the first character of the menu entries, the beeps and the screen. The settings
// outlive a test, so set-up puts them and the menus back to their starting state.
class SettingsDialogTest : public PaintScreen {
protected:
    void SetUp() override {
        PaintScreen::SetUp();
        grid_reset();
        gradient_reset();
        line_width_reset();
        reset_static_menus();
    }
};

// "Set grid size": fields at (72, 94) and (72, 110), "Ok" at (64, 139).
constexpr int horizontal_x = 100, horizontal_y = 97, vertical_x = 100, vertical_y = 113;

TEST_F(SettingsDialogTest, GridSpacingsAreHeldAtThirtyTwoAndOne) {
    struct Case {
        const char* horizontal;
        const char* vertical;
        uint16_t expected_horizontal, expected_vertical;
    };
    // Spacings are held to 1 to 32: 100 and 33 become 32, while 0 and an empty field become 1. The
    // limit 32 itself stays as typed.
    const Case cases[] = {{"100", "16", 32, 16}, {"0", "32", 1, 32}, {"33", "", 32, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.horizontal);
        // Puts the fields back to 8, one digit for the one backspace. Without this the second case
        // would find 32 and keep its 3 beside what is typed.
        grid_reset();
        DialogScript script;
        script.click(horizontal_x, horizontal_y).key(key_word_backspace).type(c.horizontal);
        script.click(vertical_x, vertical_y).key(key_word_backspace).type(c.vertical);
        script.key(key_word_enter);
        script_mouse(script.frames());
        set_grid_size(extra_grid_setup, 1);
        EXPECT_EQ(grid_settings.horizontal, c.expected_horizontal);
        EXPECT_EQ(grid_settings.vertical, c.expected_vertical);
    }
}

TEST_F(SettingsDialogTest, GridDialogBeepsElsewhereAndRestoresTheScreen) {
    clear(7);
    const std::vector<uint8_t> before = screen_copy();
    DialogScript script;
    // The first two clicks hit no field or button and beep once each; the third is on Ok and
    // accepts the 8 and 8 shown.
    script.click(200, 140).click(10, 10).click(70, 142);
    script_mouse(script.frames());
    set_grid_size(extra_grid_setup, 1);
    EXPECT_EQ(beeps(), 2);
    EXPECT_EQ(screen_copy(), before);
    EXPECT_EQ(grid_settings.horizontal, 8);
    EXPECT_EQ(grid_settings.vertical, 8);
}

TEST_F(SettingsDialogTest, GridTwiceLeavesItOffAndTheEntryUnchecked) {
    toggle_grid(extra_grid, 1);
    EXPECT_TRUE(grid_settings.on);
    EXPECT_EQ(extra_menu.entries[extra_grid].text[0], marker_checked);
    toggle_grid(extra_grid, 1);
    EXPECT_FALSE(grid_settings.on);
    EXPECT_EQ(extra_menu.entries[extra_grid].text[0], marker_enabled);
}

TEST_F(SettingsDialogTest, LineWidthEntriesMoveTheCheckMark) {
    // The fourth entry gives width 5 and the first gives 0, so the width is not the entry's
    // position. The whole group is checked because choosing one entry has to clear the mark of the
    // one before.
    set_line_width(extra_first_line_width + 3, 1);
    EXPECT_EQ(line_width, 5);
    for (uint16_t i = extra_first_line_width; i <= extra_last_line_width; ++i)
        EXPECT_EQ(extra_menu.entries[i].text[0],
                  i == extra_first_line_width + 3 ? marker_checked : marker_enabled);
    set_line_width(extra_first_line_width, 1);
    EXPECT_EQ(line_width, 0);
    EXPECT_EQ(extra_menu.entries[extra_first_line_width].text[0], marker_checked);
    EXPECT_EQ(extra_menu.entries[extra_first_line_width + 3].text[0], marker_enabled);
    set_line_width(extra_grid, 1); // not a line-width entry
    EXPECT_EQ(line_width, 0);
    EXPECT_EQ(extra_menu.entries[extra_grid].text[0], '.');
}

// "Set Gradient": radio buttons at (64, 82 + 20 i), "Minimum:" field at
// (136, 178), "Maximum:" at (136, 198).
constexpr int minimum_x = 170, minimum_y = 180, maximum_x = 170, maximum_y = 200;

// Three backspaces clear the longest value shown, 256; on a shorter one such as 0 the extra ones
// do nothing. The same script is returned so that calls can be chained.
DialogScript& retype(DialogScript& script, int x, int y, const char* text) {
    return script.click(x, y)
        .key(key_word_end)
        .key(key_word_backspace)
        .key(key_word_backspace)
        .key(key_word_backspace)
        .type(text);
}

TEST_F(SettingsDialogTest, GradientFieldsAreCorrectedInOrder) {
    struct Case {
        const char* minimum;
        const char* maximum;
        uint16_t expected_minimum, expected_maximum;
    };
    // The maximum is held to 1 to 256 first, then the minimum to at most one below it: 200/100
    // gives minimum 99, 300/400 gives 256 and then 255, and 5/0 gives 1 and then 0.
    const Case cases[] = {
        {"200", "100", 99, 100}, {"10", "300", 10, 256}, {"300", "400", 255, 256},
        {"5", "0", 0, 1},        {"40", "80", 40, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << "/" << c.maximum);
        gradient_reset();
        DialogScript script;
        retype(script, maximum_x, maximum_y, c.maximum);
        retype(script, minimum_x, minimum_y, c.minimum);
        script.key(key_word_enter);
        script_mouse(script.frames());
        set_gradient(extra_gradient, 1);
        EXPECT_EQ(gradient_settings.minimum, c.expected_minimum);
        EXPECT_EQ(gradient_settings.maximum, c.expected_maximum);
    }
}

TEST_F(SettingsDialogTest, AnEditIsCorrectedAtTheNextPress) {
    // 200 typed under the shown maximum of 256 stays; the maximum typed as
    // 100 afterwards, and then a press elsewhere, corrects both.
    DialogScript script;
    retype(script, minimum_x, minimum_y, "200");
    retype(script, maximum_x, maximum_y, "100");
    // The click at (200, 120) hits nothing, which gives the one beep, but still corrects both
    // fields. The last click ends the dialog.
    script.snap().click(200, 120).snap().click(minimum_x, minimum_y).click(60, 225);
    script_mouse(script.frames());
    set_gradient(extra_gradient, 1);
    ASSERT_EQ(screen_snaps().size(), 2u);
    EXPECT_TRUE(shows_text(screen_snaps()[0], 136, 178, "200", 0, 255));
    EXPECT_TRUE(shows_text(screen_snaps()[0], 136, 198, "10", 0, 255)); // the caret follows
    // The space after 99 shows that the third digit of 200 was wiped.
    EXPECT_TRUE(shows_text(screen_snaps()[1], 136, 178, "99 ", 0, 255));
    EXPECT_TRUE(shows_text(screen_snaps()[1], 136, 198, "100", 0, 255));
    EXPECT_EQ(gradient_settings.minimum, 99);
    EXPECT_EQ(gradient_settings.maximum, 100);
    EXPECT_EQ(beeps(), 1);
}

TEST_F(SettingsDialogTest, RadioButtonsChooseOneAngle) {
    struct Case {
        int row;
        uint16_t angle;
    };
    // Row i stands for 90 * i degrees, and its click lands at y = 86 + 20i, so 126 for 180. Each
    // case picks another angle than the one before, and 0 comes last so that the starting value
    // cannot pass for a choice.
    const Case cases[] = {{2, 180}, {1, 90}, {3, 270}, {0, 0}};
    for (const Case& c : cases) {
        DialogScript script;
        script.click(68, 86 + 20 * c.row).snap().key(key_word_enter);
        script_mouse(script.frames());
        set_gradient(extra_gradient, 1);
        EXPECT_EQ(gradient_settings.angle, c.angle);
    }
    // Choosing angles must leave the range at its starting values.
    EXPECT_EQ(gradient_settings.minimum, 0);
    EXPECT_EQ(gradient_settings.maximum, 256);
}

} // namespace
