// The "Set brush shape" dialog driven by scripted mouse and keys.
#include "paint/brush_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "paint/brush_file.h"
#include "paint/brush_file_commands.h"
#include "paint/brush_set.h"
#include "platform/dos_path.h"
#include "tests/paint/dialog_script.h"
#include "tests/paint/paint_screen.h"
#include "tests/support/temp_drive.h"
#include "ui/menu_static.h"

namespace {

// Buttons along y = 179 from x = 64; icons at (64 + 24 i, 80); the grid
// of 4-pixel cells from (64, 106).
constexpr int ok_x = 70, cancel_x = 110, load_x = 180, save_x = 240, buttons_y = 185;
int icon_x(int i) { return 64 + 24 * i + 5; }
constexpr int icon_y = 85;
int cell_x(int column) { return 64 + 4 * column + 1; }
int cell_y(int row) { return 106 + 4 * row + 1; }

std::string chosen_path;
std::string selector_directory, selector_pattern;

bool choose_fixed(const char* directory, const char* pattern, char* chosen, size_t size) {
    selector_directory = directory;
    selector_pattern = pattern;
    if (chosen_path.empty() || chosen_path.size() + 1 > size) return false;
    std::memcpy(chosen, chosen_path.c_str(), chosen_path.size() + 1);
    return true;
}

// Every cell, row by row.
std::vector<std::pair<int, int>> whole_grid() {
    std::vector<std::pair<int, int>> points;
    for (int row = 0; row < 16; ++row)
        for (int column = 0; column < 16; ++column) points.push_back({cell_x(column), cell_y(row)});
    return points;
}

class BrushEditorTest : public PaintScreen {
protected:
    TempDrive drive;

    void SetUp() override {
        PaintScreen::SetUp();
        brush_set = builtin_brush_set;
        current_brush = 2;
        chosen_path.clear();
        set_brush_file_selector(nullptr);
        set_brush_directory("T:\\");
    }
    void TearDown() override {
        set_brush_file_selector(nullptr);
        brush_set = builtin_brush_set;
        current_brush = 0;
        PaintScreen::TearDown();
    }

    static void run(const DialogScript& script) {
        script_mouse(script.frames());
        brush_editor(extra_set_brush, 1);
    }
    static bool set_is(const BrushSet& expected) {
        return std::memcmp(&brush_set, &expected, brush_set_bytes) == 0;
    }
};

TEST_F(BrushEditorTest, CancelAfterEditingChangesNothing) {
    clear(7);
    const std::vector<uint8_t> before = screen_copy();
    DialogScript script;
    script.click(icon_x(5), icon_y).drag(whole_grid(), 2).click(cell_x(3), cell_y(3));
    script.click(cancel_x, buttons_y);
    run(script);
    EXPECT_TRUE(set_is(builtin_brush_set));
    EXPECT_EQ(current_brush, 2);
    EXPECT_EQ(screen_copy(), before);
}

TEST_F(BrushEditorTest, ClearingEveryPixelLeavesExtentsZero) {
    DialogScript script;
    script.click(icon_x(5), icon_y).drag(whole_grid(), 2).click(ok_x, buttons_y);
    run(script);
    const Brush& brush = brush_set.brushes[5];
    EXPECT_EQ(brush.x_extent, 0);
    EXPECT_EQ(brush.y_extent, 0);
    EXPECT_FALSE(brush_pixel(brush, 0, 0));
    EXPECT_EQ(current_brush, 5);
    for (int i = 0; i < brush_set_count; ++i) {
        if (i != 5) {
            EXPECT_EQ(std::memcmp(&brush_set.brushes[i], &builtin_brush_set.brushes[i], 36), 0);
        }
    }
}

TEST_F(BrushEditorTest, SettingOnlyTheLastPixelGivesExtentsFifteen) {
    DialogScript script;
    script.drag(whole_grid(), 2).click(cell_x(15), cell_y(15)).key(key_word_enter);
    run(script);
    const Brush& brush = brush_set.brushes[2];
    EXPECT_EQ(brush.x_extent, 15);
    EXPECT_EQ(brush.y_extent, 15);
    EXPECT_EQ(brush.rows[31], 0x01);
    EXPECT_EQ(brush.rows[0], 0x00);
    EXPECT_EQ(current_brush, 2);
}

TEST_F(BrushEditorTest, GridAndIconShowTheEditedBrush) {
    DialogScript script;
    script.click(icon_x(4), icon_y).click(cell_x(9), cell_y(2)).snap().key(key_word_escape);
    run(script);
    ASSERT_EQ(screen_snaps().size(), 1u);
    const std::vector<uint8_t>& s = screen_snaps()[0];
    auto at = [&](int x, int y) { return s[static_cast<size_t>(y) * 640 + x]; };
    // Brush 4 is a bar of 8 in row 0; cell (9, 2) was set.
    EXPECT_EQ(at(cell_x(0), cell_y(0)), 0);
    EXPECT_EQ(at(cell_x(7) + 2, cell_y(0) + 2), 0);
    EXPECT_EQ(at(cell_x(8), cell_y(0)), 255);
    EXPECT_EQ(at(cell_x(9), cell_y(2)), 0);
    // Its flat icon is selected (inverted): set pixels white, clear black.
    const int x4 = 64 + 24 * 4;
    EXPECT_EQ(at(x4, 80), 255);
    EXPECT_EQ(at(x4 + 9, 82), 255);
    EXPECT_EQ(at(x4 + 9, 83), 0);
    EXPECT_TRUE(set_is(builtin_brush_set));
}

TEST_F(BrushEditorTest, LoadWithoutAChoiceReportsAReadError) {
    // Esc cancels the file selector (whose "Cancel" waits for one more
    // poll); then the error box shows.
    DialogScript script;
    script.click(load_x, buttons_y).key(key_word_escape).idle().snap().click(60, 125);
    script.click(cancel_x, buttons_y);
    run(script);
    ASSERT_EQ(screen_snaps().size(), 1u);
    // The error box's line, black on light grey.
    EXPECT_TRUE(shows_text(screen_snaps()[0], 104, 90, "Error reading file", 0, 192));
    EXPECT_EQ(beeps(), 0);
    EXPECT_TRUE(set_is(builtin_brush_set));
}

TEST_F(BrushEditorTest, LoadsAndSavesThroughTheSelector) {
    set_brush_file_selector(choose_fixed);
    BrushSet other = builtin_brush_set;
    brush_set_pixel(other.brushes[0], 15, 0, true);
    brush_update_extents(other.brushes[0]);
    ASSERT_EQ(save_brush_file(drive.dos("OTHER.BRS").c_str(), other), 0);

    chosen_path = drive.dos("OTHER.BRS");
    DialogScript script;
    script.click(load_x, buttons_y).click(ok_x, buttons_y);
    run(script);
    EXPECT_TRUE(set_is(other));
    EXPECT_EQ(selector_pattern, "*.BRS");
    EXPECT_EQ(selector_directory, "T:\\");

    // Saved under the chosen base name with the brush extension.
    chosen_path = drive.dos("SAVED.TXT");
    DialogScript save;
    save.click(icon_x(1), icon_y).click(cell_x(12), cell_y(12)).click(save_x, buttons_y);
    save.click(cancel_x, buttons_y);
    run(save);
    EXPECT_TRUE(set_is(other));
    BrushSet saved = builtin_brush_set;
    ASSERT_TRUE(load_brush_file(drive.dos("SAVED.BRS").c_str(), saved));
    EXPECT_TRUE(brush_pixel(saved.brushes[1], 12, 12));
    EXPECT_EQ(saved.brushes[1].x_extent, 12);
}

TEST_F(BrushEditorTest, TheFirstChoiceStartsInTheCurrentDirectoryAndIsRemembered) {
    set_brush_file_selector(choose_fixed);
    set_brush_directory("");
    ASSERT_TRUE(dos_set_current_drive('T' - 'A'));
    ASSERT_TRUE(save_brush_file(drive.dos("ONE.BRS").c_str(), builtin_brush_set) == 0);
    chosen_path = "T:\\ONE.BRS";
    BrushSet set{};
    EXPECT_TRUE(load_brush_set(set));
    EXPECT_EQ(selector_directory, "T:\\");
    std::filesystem::create_directory(drive.host("SUB"));
    ASSERT_EQ(save_brush_file("T:\\SUB\\TWO.BRS", builtin_brush_set), 0);
    chosen_path = "T:\\SUB\\TWO.BRS";
    EXPECT_TRUE(load_brush_set(set));
    EXPECT_STREQ(brush_directory(), "T:\\SUB\\");
    dos_path_reset();
}

TEST_F(BrushEditorTest, AnExistingFileIsReplacedOnlyAfterOk) {
    set_brush_file_selector(choose_fixed);
    const std::string path = drive.dos("SET.BRS");
    ASSERT_EQ(save_brush_file(path.c_str(), builtin_brush_set), 0);
    chosen_path = path;
    struct Case {
        int answer_x; // the confirm box's "Ok" or "Cancel"
        bool replaced;
    };
    for (const Case c : {Case{110, false}, Case{60, true}}) {
        DialogScript script;
        script.click(icon_x(0), icon_y).click(cell_x(5), cell_y(5), 1).click(save_x, buttons_y);
        script.click(c.answer_x, 125).click(cancel_x, buttons_y);
        run(script);
        BrushSet on_disk{};
        ASSERT_TRUE(load_brush_file(path.c_str(), on_disk));
        EXPECT_EQ(brush_pixel(on_disk.brushes[0], 5, 5), c.replaced);
    }
}

} // namespace
