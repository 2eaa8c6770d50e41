// The undo history in the program: Ctrl+Z and Ctrl+Y through the main
// loop after presses of the tools, Edit-menu commands and drops, across a
// scroll, tool changes and full screen, after a palette change, under the
// budget, with no memory, and emptied by a new picture.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/canvas_view.h"
#include "app/main_loop.h"
#include "commands/palette_file_commands.h"
#include "imagemem/bitmap.h"
#include "paint/selection_commands.h"
#include "paint/selection_float.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "resources/config_block.h"
#include "tests/app/app_fixture.h"
#include "tests/imageops/palette_editor_script.h"
#include "tests/support/machine_memory.h"
#include "tests/support/temp_drive.h"
#include "ui/menu_static.h"

namespace {

constexpr uint16_t ctrl_z = 26, ctrl_y = 25;

// What the history restores: every pixel of the picture and the palette.
struct PictureState {
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> palette;
    bool operator==(const PictureState&) const = default;
};

class UndoHistoryTest : public AppTest {
protected:
    void TearDown() override {
        reset_selection();
        reset_clipboard();
        unsetenv("KSTV_UNDO_KB");
        AppTest::TearDown();
    }
    // The picture as the history sees it: the stored picture with the
    // canvas window's pixels over it (stored only by what stores them).
    PictureState state() const {
        PictureState s{{}, std::vector<uint8_t>(current_palette, current_palette + 768)};
        for (int y = 0; y < picture->height; ++y) {
            const uint8_t* row = bitmap_get_row(y, picture);
            s.pixels.insert(s.pixels.end(), row, row + picture->width);
        }
        const Picture shown = canvas();
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x)
                s.pixels[static_cast<size_t>(canvas_place.v + y) * picture->width + canvas_place.h + x] =
                    shown.at(x, y);
        return s;
    }
    // The canvas window on the screen, without the frame of a floating
    // selection.
    Picture canvas() const {
        const bool framed = app_state.selection_floating != 0;
        if (framed) xor_selection_frame();
        const Rect& w = canvas_place.window;
        const Picture shown = crop(screen(), w.left, w.top, w.right, w.bottom);
        if (framed) xor_selection_frame();
        return shown;
    }
    void press_key(uint16_t key) {
        bios_key_push(key);
        passes(1);
    }
    // The program with the script, a picture of the size and the tool chosen.
    void start_painting(const std::string& script, uint16_t width, uint16_t height,
                        uint16_t tool = tool_filled_rectangle) {
        start_program(script);
        open_picture(width, height);
        select_tool(tool);
    }
    // Whether the picture at (x, y) still has the colour it was made with.
    bool untouched(int x, int y) const { return picture_pixel(x, y) == picture_colour(x, y); }
};

struct ToolCase {
    const char* name;
    uint16_t tool;
    const char* press;
    // A filled rectangle first, so that the restore brush and the fill
    // have something to act on.
    bool on_rectangle;
};

TEST_F(UndoHistoryTest, EachToolsPressUndoesToTheExactPixelsAndRedoes) {
    const ToolCase cases[] = {
        {"line", tool_line, "drag 100 40 300 150", false},
        {"filled rectangle", tool_filled_rectangle, "drag 100 40 300 150", false},
        {"rectangle", tool_rectangle, "drag 100 40 300 150", false},
        {"filled ellipse", tool_filled_ellipse, "drag 100 40 300 150", false},
        {"ellipse", tool_ellipse, "drag 100 40 300 150", false},
        {"airbrush", tool_airbrush, "drag 100 40 300 150 L 40", false},
        {"brush", tool_brush, "drag 100 40 300 150", false},
        {"gradient rectangle", tool_gradient_rectangle, "drag 100 40 300 150", false},
        {"eraser", tool_eraser, "drag 100 40 300 150", false},
        {"fill", tool_fill, "click 200 100 R", true},
        {"restore brush", tool_restore_brush, "drag 100 40 300 150", true},
        // A cell painted with the right button, then "Ok".
        {"magnifier", tool_magnifier, "click 100 50\nclick 41 63 R\nclick 48 280", false},
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        start_program(std::string(c.on_rectangle ? "drag 120 50 280 140\nwait 1\n" : "") + c.press);
        open_picture(300, 200);
        if (c.on_rectangle) {
            select_tool(tool_filled_rectangle);
            passes(1);
        }
        select_tool(c.tool);
        const PictureState before = state();
        const Picture shown_before = canvas();
        passes(1);
        const Picture shown_after = canvas();
        const PictureState after = state();
        ASSERT_NE(after, before);

        press_key(ctrl_z);
        EXPECT_EQ(state(), before);
        EXPECT_EQ(canvas(), shown_before);
        press_key(ctrl_y);
        EXPECT_EQ(state(), after);
        EXPECT_EQ(canvas(), shown_after);
        EXPECT_EQ(beeps(), 0);
        TearDown();
        SetUp();
    }
}

struct EditCase {
    const char* name;
    uint16_t entry;
};

// Each command acts on a selection lifted at (100, 60)-(160, 100); Ctrl+Z
// drops the selection where it was lifted and undoes the command, which
// leaves the picture as before the lift.
TEST_F(UndoHistoryTest, EachEditCommandUndoesToTheExactPixelsAndRedoes) {
    const EditCase cases[] = {
        {"cut", edit_cut},
        {"clear", edit_clear},
        {"invert", edit_invert},
        {"flip vertical", edit_flip_vertical},
        {"flip horizontal", edit_flip_horizontal},
        {"rotate 90", edit_rotate_90},
        {"rotate 180", edit_rotate_180},
        {"rotate 270", edit_rotate_270},
        {"smudge", edit_smudge},
        {"sharpen", edit_sharpen},
        {"soften", edit_soften},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        start_program("drag 100 60 160 100");
        open_picture(300, 200);
        const PictureState before = state();
        const Picture shown_before = canvas();
        passes(1);
        ASSERT_NE(app_state.selection_floating, 0);
        edit_menu.entries[c.entry].handler(c.entry, 1);
        const Picture shown_after = canvas();
        ASSERT_NE(shown_after, shown_before);

        press_key(ctrl_z);
        EXPECT_EQ(app_state.selection_floating, 0);
        EXPECT_EQ(state(), before);
        EXPECT_EQ(canvas(), shown_before);
        press_key(ctrl_y);
        EXPECT_EQ(canvas(), shown_after);
        const Rect& w = canvas_place.window;
        for (int y = 0; y < picture->height; ++y)
            for (int x = 0; x < picture->width; ++x)
                ASSERT_EQ(picture_pixel(x, y), shown_after.at(x, y)) << x << "," << y;
        EXPECT_EQ(w.right - w.left + 1, picture->width);
        EXPECT_EQ(beeps(), 0);
        TearDown();
        SetUp();
    }
}

TEST_F(UndoHistoryTest, APasteAndADropAreOneStepEach) {
    // Lift, copy, drop in place; paste; move the pasted selection and drop it.
    start_program(
        "drag 100 60 160 100\nwait 1\nclick 250 180\ndrag 110 30 200 120\nwait 1\n"
        "click 250 180");
    open_picture(300, 200);
    passes(1);
    ASSERT_TRUE(copy_command());
    passes(1); // the press outside drops the selection where it was lifted
    ASSERT_EQ(app_state.selection_floating, 0);
    const PictureState before_paste = state();
    edit_menu.entries[edit_paste].handler(edit_paste, 1);
    ASSERT_NE(app_state.selection_floating, 0);
    const Picture pasted = canvas();
    passes(2); // moved, then dropped
    ASSERT_EQ(app_state.selection_floating, 0);
    const PictureState dropped = state();

    press_key(ctrl_z); // the move and the drop
    EXPECT_EQ(canvas(), pasted);
    press_key(ctrl_z); // the paste
    EXPECT_EQ(state(), before_paste);
    press_key(ctrl_y);
    press_key(ctrl_y);
    EXPECT_EQ(state(), dropped);
    press_key(ctrl_y); // nothing left to redo
    EXPECT_EQ(state(), dropped);
    EXPECT_EQ(beeps(), 1);
}

TEST_F(UndoHistoryTest, RevertStillDropsWhatWasNotStoredAndIsAStepItself) {
    start_painting("drag 120 50 280 140", 300, 200);
    const PictureState before = state();
    passes(1);
    const Picture painted = canvas();
    select_tool(tool_revert); // what was painted since the last store goes
    EXPECT_EQ(app_state.current_tool, tool_filled_rectangle);
    EXPECT_EQ(state(), before);
    press_key(ctrl_z); // the revert
    EXPECT_EQ(canvas(), painted);
    press_key(ctrl_z); // the rectangle
    EXPECT_EQ(state(), before);
}

TEST_F(UndoHistoryTest, UndoAfterAToolChangeAndAScrollRestoresThePartOffScreen) {
    // The vertical scroll bar's thumb dragged down.
    start_painting("drag 100 40 200 90\nwait 1\ndrag 632 38 632 300", 1000, 1500);
    passes(1);
    select_tool(tool_brush); // stores the canvas
    ASSERT_FALSE(untouched(50, 40));
    passes(1);
    ASSERT_GT(canvas_place.v, 100); // rows 24 to 74 are off screen
    const int16_t v = canvas_place.v;

    press_key(ctrl_z);
    EXPECT_EQ(canvas_place.v, v);
    for (int y = 24; y <= 74; ++y)
        for (int x = 12; x <= 112; ++x) ASSERT_TRUE(untouched(x, y)) << x << "," << y;
    press_key(ctrl_y);
    EXPECT_EQ(picture_pixel(50, 40), drawing_colours.left);
    EXPECT_EQ(picture_pixel(112, 74), drawing_colours.left);
    EXPECT_TRUE(untouched(113, 74));
    EXPECT_EQ(app_state.current_tool, tool_brush);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(UndoHistoryTest, APaletteLoadedInTheEditorUndoesAndRedoes) {
    static TempDrive* drive_for_select = nullptr;
    TempDrive drive;
    drive_for_select = &drive;
    const std::vector<uint8_t> loaded = write_reversed_grey_palette(drive.dos("GOOD.CMP"));
    ASSERT_FALSE(loaded.empty());
    const Point load = button_centre(load_button);
    start_program("click " + std::to_string(load.x) + " " + std::to_string(load.y) + "\nkey Enter");
    open_picture(300, 200);
    palette_file_hooks.select = [](const char*, const char*, char* chosen, size_t size) {
        std::snprintf(chosen, size, "%s", drive_for_select->dos("GOOD.CMP").c_str());
        return true;
    };
    const PictureState before = state();
    extra_menu.entries[extra_set_palette].handler(extra_set_palette, 1);
    palette_file_hooks.select = nullptr;
    const PictureState after = state();
    ASSERT_EQ(after.palette, loaded);
    EXPECT_EQ(after.pixels, before.pixels);

    press_key(ctrl_z);
    EXPECT_EQ(state(), before);
    press_key(ctrl_y);
    EXPECT_EQ(state(), after);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(UndoHistoryTest, TheHistorySurvivesFullScreenBothWays) {
    start_painting("drag 100 40 200 90", 1000, 1500);
    const PictureState before = state();
    passes(1);
    const PictureState painted = state();
    toggle_full_screen(0, 0);
    ASSERT_NE(config_block.full_screen, 0);
    press_key(ctrl_z);
    EXPECT_EQ(state(), before);
    toggle_full_screen(0, 0);
    press_key(ctrl_y);
    EXPECT_EQ(state(), painted);
    EXPECT_EQ(beeps(), 0);
}

// Three filled squares of 51 x 51 pixels (2,601 bytes each), one after
// another along the top of the picture. A press waits for the release of
// the one before.
constexpr const char* three_squares =
    "drag 100 30 150 80\nwait 1\ndrag 170 30 220 80\nwait 1\ndrag 240 30 290 80";

TEST_F(UndoHistoryTest, TheBudgetDropsTheOldestSteps) {
    setenv("KSTV_UNDO_KB", "6", 1); // room for two squares
    start_painting(three_squares, 300, 200);
    passes(3);
    EXPECT_EQ(undo_history.count, 2);
    EXPECT_LE(undo_history.used, 6u * 1024);
    for (int i = 0; i < 3; ++i) press_key(ctrl_z);
    EXPECT_EQ(beeps(), 1);
    EXPECT_FALSE(untouched(30, 30)); // the first square stays
    EXPECT_TRUE(untouched(100, 30));
    EXPECT_TRUE(untouched(170, 30));
}

TEST_F(UndoHistoryTest, AnActionLargerThanTheBudgetIsDoneAndEmptiesTheHistory) {
    setenv("KSTV_UNDO_KB", "2", 1); // 2,048 bytes: less than one square
    start_painting("drag 100 120 110 130\nwait 1\ndrag 170 30 220 80", 300, 200);
    passes(1);
    EXPECT_EQ(undo_history.count, 1);
    const PictureState small = state();
    passes(1);
    const PictureState painted = state();
    EXPECT_NE(painted, small);
    EXPECT_EQ(undo_history.count, 0);
    EXPECT_EQ(undo_history.used, 0u);
    press_key(ctrl_z);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(state(), painted);
}

TEST_F(UndoHistoryTest, AnActionAfterAnUndoRemovesTheRedoSteps) {
    start_painting(three_squares, 300, 200);
    passes(2);         // squares A and B
    press_key(ctrl_z); // B goes
    ASSERT_TRUE(untouched(100, 30));
    passes(1); // square C
    press_key(ctrl_y);
    EXPECT_EQ(beeps(), 1); // B cannot come back
    EXPECT_TRUE(untouched(100, 30));
    press_key(ctrl_z); // C
    EXPECT_TRUE(untouched(170, 30));
    press_key(ctrl_z); // A
    EXPECT_TRUE(untouched(30, 30));
    press_key(ctrl_y);
    press_key(ctrl_y);
    EXPECT_FALSE(untouched(30, 30));
    EXPECT_FALSE(untouched(170, 30));
    EXPECT_TRUE(untouched(100, 30));
    EXPECT_EQ(beeps(), 1);
}

TEST_F(UndoHistoryTest, ANewPictureEmptiesTheHistory) {
    start_painting("drag 100 30 150 80", 300, 200);
    passes(1);
    ASSERT_EQ(undo_history.count, 1);
    picture = bitmap_release(picture);
    open_picture(300, 200); // as New and Open set a picture up
    EXPECT_EQ(undo_history.count, 0);
    const PictureState fresh = state();
    press_key(ctrl_z);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(state(), fresh);
}

TEST_F(UndoHistoryTest, AnUndoWithoutMemoryBeepsAndChangesNothing) {
    start_painting("drag 100 30 150 80", 300, 200);
    passes(1);
    const PictureState painted = state();
    {
        const MachineMemory memory;
        MachineMemory::leave_dos_free(100); // less than a picture row
        press_key(ctrl_z);
        EXPECT_EQ(beeps(), 1);
        EXPECT_EQ(state(), painted);
    }
    press_key(ctrl_z);
    EXPECT_TRUE(untouched(30, 30));
    EXPECT_EQ(beeps(), 1);
}

} // namespace
