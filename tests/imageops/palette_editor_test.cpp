// The "Edit colour" and "Edit fill" dialogs driven by scripted mouse and
// keys on the headless screen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "commands/interface_work_signs.h"
#include "imageops/colour_cube.h"
#include "commands/palette_editor.h"
#include "imageops/palette_file.h"
#include "commands/palette_file_commands.h"
#include "platform/dos_memory.h"
#include "tests/imageops/palette_editor_script.h"
#include "tests/paint/dialog_script.h"
#include "tests/paint/paint_screen.h"
#include "tests/support/temp_drive.h"
#include "ui/button.h"
#include "resources/messages.h"

namespace {

// Swatch i's top-left corner in the dialog at (64, 64).
int swatch_x(int i) { return 80 + 12 * (i % 32); }
int swatch_y(int i) { return 104 + 12 * (i / 32); }

// The thumb of a slider of "Edit fill" (red, green, blue at y 74, 94,
// 114) dragged in small steps to the end of its track.
std::vector<std::pair<int, int>> to_track_end(int y) {
    std::vector<std::pair<int, int>> points;
    for (int x = 78; x <= 294; x += 4) points.emplace_back(x, y);
    return points;
}

class PaletteEditorTest : public PaintScreen {
protected:
    std::vector<uint8_t> palette = std::vector<uint8_t>(768);
    uint16_t left = 0, right = 15;

    void SetUp() override {
        PaintScreen::SetUp();
        for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(i / 3);
    }
    void TearDown() override {
        palette_file_hooks = {};
        release_colour_cube();
        dos_set_memory_budget(0);
        PaintScreen::TearDown();
    }

    bool run(uint16_t count, const DialogScript& script) {
        script_mouse(script.frames());
        return edit_palette({palette.data(), count, &left, &right});
    }

    static DialogScript& click_button(DialogScript& script, int which, uint16_t buttons = 1) {
        const Point p = button_centre(which);
        return script.click(p.x, p.y, buttons);
    }

    static std::vector<uint8_t> hardware_palette() {
        const Framebuffer& fb = headless_framebuffer();
        return {fb.palette, fb.palette + 768};
    }

    // Every pixel inside swatch i (its 9 x 9 square) has colour i.
    static bool plain_swatch(const std::vector<uint8_t>& screen, int i) {
        for (int y = swatch_y(i); y <= swatch_y(i) + 8; ++y)
            for (int x = swatch_x(i); x <= swatch_x(i) + 8; ++x)
                if (screen[static_cast<size_t>(y) * 640 + x] != i) return false;
        return true;
    }
};

TEST_F(PaletteEditorTest, OneSwatchPerColourOfThePicture) {
    struct Case {
        uint16_t count;
        int rows;
    };
    for (const Case c : {Case{2, 1}, Case{16, 1}, Case{256, 8}}) {
        SCOPED_TRACE(c.count);
        left = 300, right = 300; // no markers
        DialogScript script;
        script.idle().snap().key(key_word_escape);
        run(c.count, script);
        const std::vector<uint8_t>& screen = screen_snaps().back();
        for (int i = 0; i < c.count; ++i) ASSERT_TRUE(plain_swatch(screen, i)) << i;
        // Outlined in black one pixel outside.
        EXPECT_EQ(screen[static_cast<size_t>(swatch_y(1) - 1) * 640 + swatch_x(1) + 4], 0);
        EXPECT_EQ(screen[static_cast<size_t>(swatch_y(1) + 4) * 640 + swatch_x(1) + 9], 0);
        if (c.count < 256) {
            EXPECT_FALSE(plain_swatch(screen, c.count));
            EXPECT_NE(screen[static_cast<size_t>(swatch_y(32) + 4) * 640 + swatch_x(32) + 4], 32);
        }
    }
}

TEST_F(PaletteEditorTest, MarkersAreDarkOnlyAboveLuminance128) {
    struct Case {
        uint16_t left, right;
        int swatch;
        const char* letter;
        uint8_t ink;
    };
    // In the grey ramp, 129 has luminance 128 and 130 has 129.
    const Case cases[] = {
        {129, 0, 129, "F", 255}, {130, 0, 130, "F", 0}, {200, 200, 200, "*", 0},
        {3, 5, 5, "B", 255},     {3, 5, 3, "F", 255},   {255, 1, 255, "F", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swatch);
        left = c.left, right = c.right;
        DialogScript script;
        script.idle().snap().key(key_word_escape);
        run(256, script);
        EXPECT_TRUE(shows_text(screen_snaps().back(), swatch_x(c.swatch) + 1, swatch_y(c.swatch) + 1,
                               c.letter, c.ink, static_cast<uint8_t>(c.swatch)));
    }
}

TEST_F(PaletteEditorTest, RightClickOnTheLeftColourMarksBothAndOkKeepsIt) {
    left = 3, right = 15;
    DialogScript script;
    script.click(swatch_x(3) + 4, swatch_y(3) + 4, 2).snap();
    click_button(script, ok_button);
    EXPECT_TRUE(run(16, script));
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 3);
    const std::vector<uint8_t>& screen = screen_snaps().back();
    EXPECT_TRUE(shows_text(screen, swatch_x(3) + 1, swatch_y(3) + 1, "*", 255, 3));
    EXPECT_TRUE(plain_swatch(screen, 15)); // its old marker is gone
}

TEST_F(PaletteEditorTest, CancelPutsBackColoursPaletteAndScreen) {
    clear(7);
    const std::vector<uint8_t> before = screen_copy();
    const std::vector<uint8_t> original = palette;
    DialogScript script;
    script.click(swatch_x(9) + 4, swatch_y(9) + 4, 1); // left colour 9
    click_button(script, edit_button);
    // "Edit fill": the red thumb dragged to the end of its track, then "Ok".
    script.drag(to_track_end(74), 1).key(key_word_enter).idle();
    click_button(script, cancel_button);
    EXPECT_FALSE(run(16, script));
    EXPECT_EQ(palette, original);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 15);
    EXPECT_EQ(hardware_palette(), original);
    EXPECT_EQ(screen_copy(), before);
}

TEST_F(PaletteEditorTest, OkStoresTheEditedColourAndDropsTheCube) {
    ASSERT_TRUE(order_palette(palette.data(), 16, interface_work_signs));
    DialogScript script;
    script.click(swatch_x(9) + 4, swatch_y(9) + 4, 1);
    click_button(script, edit_button);
    script.drag(to_track_end(94), 1).key(key_word_enter); // green to 255
    script.key(key_word_enter);
    EXPECT_TRUE(run(16, script));
    std::vector<uint8_t> expected(768);
    for (int i = 0; i < 768; ++i) expected[i] = static_cast<uint8_t>(i / 3);
    expected[3 * 9 + 1] = 255;
    EXPECT_EQ(palette, expected);
    EXPECT_EQ(left, 9);
    EXPECT_EQ(hardware_palette(), expected);
    EXPECT_EQ(colour_cube, nullptr);
}

// Each slider's thumb, dragged to the end of its track and back to where it
// started, leaves the whole bar (frame, arrows, track and thumb) as it was.
TEST_F(PaletteEditorTest, DraggingASliderThereAndBackLeavesItsBarAsItWas) {
    constexpr int bar_left = 48, bar_right = 304; // the bars of "Edit fill" at (32, 32)
    for (const int thumb_y : {74, 94, 114}) {
        SCOPED_TRACE(thumb_y);
        std::vector<std::pair<int, int>> there_and_back = to_track_end(thumb_y);
        for (int x = 294; x >= 78; x -= 4) there_and_back.emplace_back(x, thumb_y);
        DialogScript script;
        click_button(script, edit_button);
        script.idle().snap().drag(there_and_back, 1).idle().snap().key(key_word_escape).idle();
        click_button(script, cancel_button);
        EXPECT_FALSE(run(16, script));
        ASSERT_GE(screen_snaps().size(), 2u);
        const std::vector<uint8_t>& before = screen_snaps()[screen_snaps().size() - 2];
        const std::vector<uint8_t>& after = screen_snaps().back();
        const int bar_top = thumb_y - 8;
        for (int y = bar_top; y <= bar_top + 15; ++y)
            for (int x = bar_left; x <= bar_right; ++x) {
                const size_t at = static_cast<size_t>(y) * 640 + x;
                EXPECT_EQ(after[at], before[at]) << "at (" << x << ", " << y << ")";
            }
    }
}

TEST_F(PaletteEditorTest, EditFillCancelLeavesTheEntryAndTheRightButtonEditsTheRightColour) {
    DialogScript script;
    click_button(script, edit_button, 2); // the right-button colour, 15
    script.drag(to_track_end(114), 1).idle().snap().key(key_word_escape).idle();
    click_button(script, edit_button, 2);
    script.drag(to_track_end(114), 1).key(key_word_enter); // blue to 255
    script.key(key_word_enter);
    EXPECT_TRUE(run(16, script));
    EXPECT_EQ(palette[3 * 15 + 2], 255);
    EXPECT_EQ(palette[3 * 15], 15);
    EXPECT_EQ(palette[3 * 0 + 2], 0);
    // While the slider was moved the number beside it showed the value.
    EXPECT_TRUE(shows_text(screen_snaps().back(), 304 + 8, 106 + 4, "255", 0, 255));
}

TEST_F(PaletteEditorTest, LoadShowsTheFileAndAFailureIsReported) {
    static TempDrive* drive_for_select = nullptr;
    TempDrive drive;
    drive_for_select = &drive;
    const std::vector<uint8_t> loaded = write_reversed_grey_palette(drive.dos("GOOD.CMP"));
    ASSERT_FALSE(loaded.empty());
    static bool cancel = true;
    palette_file_hooks.select = [](const char*, const char*, char* chosen, size_t size) {
        if (cancel) return false;
        const std::string path = drive_for_select->dos("GOOD.CMP");
        std::snprintf(chosen, size, "%s", path.c_str());
        return true;
    };
    const std::vector<uint8_t> original = palette;

    // Cancelled: "Error reading file", and "Cancel" leaves everything.
    clear(7);
    DialogScript failing;
    click_button(failing, load_button).idle().snap().key(key_word_enter).key(key_word_escape);
    EXPECT_FALSE(run(16, failing));
    EXPECT_EQ(palette, original);
    EXPECT_TRUE(std::vector<uint8_t>(screen_snaps().back()) != screen_copy());

    cancel = false;
    DialogScript loading;
    click_button(loading, load_button).key(key_word_enter);
    EXPECT_TRUE(run(16, loading));
    EXPECT_EQ(palette, loaded);
    EXPECT_EQ(hardware_palette(), loaded);
}

TEST_F(PaletteEditorTest, SaveWritesTheWorkingPaletteEvenWhenTheEditorIsCancelled) {
    static TempDrive* drive_for_select = nullptr;
    TempDrive drive;
    drive_for_select = &drive;
    palette_file_hooks.select = [](const char*, const char*, char* chosen, size_t size) {
        std::snprintf(chosen, size, "%s", drive_for_select->dos("EDITED.CMP").c_str());
        return true;
    };
    const std::vector<uint8_t> original = palette;
    DialogScript script;
    click_button(script, edit_button); // the left-button colour, 0
    script.drag(to_track_end(74), 1).key(key_word_enter).idle();
    click_button(script, save_button);
    click_button(script, cancel_button);
    EXPECT_FALSE(run(16, script));
    EXPECT_EQ(palette, original);
    std::vector<uint8_t> saved(768, 0);
    ASSERT_TRUE(read_palette_file(drive.dos("EDITED.CMP").c_str(), saved.data()));
    std::vector<uint8_t> expected = original;
    expected[0] = 255;
    EXPECT_EQ(saved, expected);
}

TEST_F(PaletteEditorTest, ADialogThatCannotOpenBeepsAndReloadsTheHardwarePalette) {
    fb_set_palette(headless_framebuffer(), std::vector<uint8_t>(768, 77).data(), 256);
    dos_set_memory_budget(4096); // the working copy, not the saved screen
    DialogScript script;
    script.idle();
    EXPECT_FALSE(run(16, script));
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(hardware_palette(), palette);
}

TEST_F(PaletteEditorTest, AClickOutsideTheSwatchesBeeps) {
    DialogScript script;
    script.click(swatch_x(16) + 4, swatch_y(16) + 4).click(300, 180).key(key_word_escape);
    EXPECT_FALSE(run(16, script));
    EXPECT_EQ(beeps(), 2);
}

TEST_F(PaletteEditorTest, WithoutMemoryNothingChanges) {
    const std::vector<uint8_t> original = palette;
    dos_set_memory_budget(1);
    DialogScript script;
    script.idle();
    EXPECT_FALSE(run(16, script));
    EXPECT_EQ(palette, original);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 15);
}

} // namespace
