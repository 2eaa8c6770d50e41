#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/machine_memory.h"
#include "tests/paint/selection_fixture.h"

namespace {

using SelectionCommandsTest = SelectionTest;

// The triangle (150, 150), (190, 150), (150, 190) drawn with the freehand
// selection tool: its pixels are those with x + y <= 340.
void lift_triangle() {
    app_state.current_tool = tool_freehand_selection;
    SelectionTest::press_and_drag({{150, 150}, {190, 150}, {150, 190}});
}
bool in_triangle(int x, int y) { return x >= 150 && y >= 150 && x + y <= 340; }

TEST_F(SelectionCommandsTest, TheFreehandToolLiftsTheEnclosedAreaOnly) {
    for (uint16_t entry = edit_invert; entry <= edit_matrix; ++entry)
        set_entry_state(edit_menu, entry, marker_enabled);
    lift_triangle();
    ASSERT_NE(app_state.selection_floating, 0);
    ASSERT_NE(selection.mask, nullptr);
    EXPECT_EQ(selection.rect.left, 150);
    EXPECT_EQ(selection.rect.top, 150);
    EXPECT_EQ(selection.rect.right, 190);
    EXPECT_EQ(selection.rect.bottom, 190);
    for (const uint16_t entry : {edit_cut, edit_copy, edit_clear}) EXPECT_TRUE(entry_enabled(entry)) << entry;
    for (const uint16_t entry :
         {edit_invert, edit_flip_vertical, edit_flip_horizontal, edit_rotate_90, edit_rotate_180,
          edit_rotate_270, edit_scale, edit_smudge, edit_sharpen, edit_soften, edit_matrix})
        EXPECT_FALSE(entry_enabled(entry)) << entry;

    press_and_drag({{160, 160}, {360, 260}}); // by (+200, +100)
    drop_selection();
    for (int y = 150; y <= 190; ++y)
        for (int x = 150; x <= 190; ++x) {
            ASSERT_EQ(pixel(x + 200, y + 100), in_triangle(x, y) ? pattern(x, y) : pattern(x + 200, y + 100))
                << x << ", " << y;
            ASSERT_EQ(pixel(x, y), in_triangle(x, y) ? right_colour : pattern(x, y)) << x << ", " << y;
        }
}

TEST_F(SelectionCommandsTest, CopyThenPastePlacesTheCopyAtTheCanvasTopLeft) {
    EXPECT_FALSE(copy_command()); // nothing floats
    lift(100, 100, 140, 130);
    ASSERT_TRUE(copy_command());
    EXPECT_TRUE(entry_enabled(edit_paste));
    ASSERT_NE(clipboard.picture, nullptr);
    EXPECT_EQ(clipboard.picture->width, 41);
    EXPECT_EQ(clipboard.picture->height, 31);
    EXPECT_EQ(clipboard.mask, nullptr);
    drop_selection();
    app_state.modified = 0;

    paste_command();
    EXPECT_EQ(store_count, 1); // the dropped selection is committed first
    ASSERT_NE(app_state.selection_floating, 0);
    EXPECT_EQ(selection.rect.left, 88);
    EXPECT_EQ(selection.rect.top, 16);
    EXPECT_EQ(selection.rect.right, 128);
    EXPECT_EQ(selection.rect.bottom, 46);
    EXPECT_EQ(app_state.modified, -1);
    EXPECT_TRUE(shows_pattern(89, 17, 127, 45, 101, 101));
    EXPECT_NE(pixel(88, 16), pattern(100, 100)); // framed
    // Moved away, it leaves the canvas it covered as it was.
    press_and_drag({{100, 20}, {300, 300}});
    drop_selection();
    EXPECT_TRUE(shows_pattern(88, 16, 128, 46, 88, 16));
    EXPECT_TRUE(shows_pattern(288, 296, 328, 326, 100, 100));
}

TEST_F(SelectionCommandsTest, PasteOfAFreehandCopyKeepsItsMask) {
    lift_triangle();
    ASSERT_TRUE(copy_command());
    ASSERT_NE(clipboard.mask, nullptr);
    drop_selection();
    paste_command();
    ASSERT_NE(selection.mask, nullptr);
    drop_selection();
    for (int y = 150; y <= 190; ++y)
        for (int x = 150; x <= 190; ++x) {
            const int sx = x - 62, sy = y - 134;
            ASSERT_EQ(pixel(sx, sy), in_triangle(x, y) ? pattern(x, y) : pattern(sx, sy)) << x << ", " << y;
        }
}

TEST_F(SelectionCommandsTest, AClipboardTenPixelsSmallerThanTheViewIsPasted) {
    lift(88, 16, 614, 454); // 527 x 439 in a 537 x 449 view
    ASSERT_TRUE(copy_command());
    drop_selection();
    paste_command();
    ASSERT_NE(app_state.selection_floating, 0);
    EXPECT_EQ(selection.rect.right, 614);
    EXPECT_EQ(selection.rect.bottom, 454);
}

TEST_F(SelectionCommandsTest, AClipboardAsLargeAsTheViewIsRefused) {
    lift(88, 16, 624, 464);
    ASSERT_TRUE(copy_command());
    drop_selection();
    script_mouse(DialogScript().snap().key(key_word_enter).idle().frames());
    paste_command();
    EXPECT_EQ(app_state.selection_floating, 0);
    ASSERT_EQ(screen_snaps().size(), 1u);
    EXPECT_TRUE(shows_text_anywhere(screen_snaps()[0], "Clipboard too large"));
}

struct EraseCase {
    const char* name;
    bool cut;      // else Clear
    bool freehand; // else the rectangle (150, 150)-(190, 190)
    friend void PrintTo(const EraseCase& c, std::ostream* os) { *os << c.name; }
};

class SelectionEraseTest : public SelectionTest, public ::testing::WithParamInterface<EraseCase> {};

TEST_P(SelectionEraseTest, CutAndClearLeaveTheRightColourWhereTheSelectionWas) {
    const EraseCase& c = GetParam();
    if (c.freehand)
        lift_triangle();
    else
        lift(150, 150, 190, 190);
    ASSERT_NE(app_state.selection_floating, 0);
    if (c.cut)
        cut_command();
    else
        clear_command();
    EXPECT_EQ(app_state.selection_floating, 0);
    EXPECT_FALSE(entry_enabled(edit_clear));
    for (int y = 150; y <= 190; ++y)
        for (int x = 150; x <= 190; ++x)
            ASSERT_EQ(pixel(x, y), !c.freehand || in_triangle(x, y) ? right_colour : pattern(x, y))
                << x << ", " << y;
    EXPECT_TRUE(shows_pattern(140, 140, 149, 200, 140, 140));
    EXPECT_EQ(clipboard.picture != nullptr, c.cut);
    EXPECT_EQ(clipboard.mask != nullptr, c.cut && c.freehand);
    EXPECT_EQ(entry_enabled(edit_paste), c.cut);
    if (c.cut) {
        paste_command();
        drop_selection();
        EXPECT_TRUE(shows_pattern(89, 17, 100, 30, 151, 151));
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, SelectionEraseTest,
                         ::testing::Values(EraseCase{"cut_rectangle", true, false},
                                           EraseCase{"cut_freehand", true, true},
                                           EraseCase{"clear_rectangle", false, false},
                                           EraseCase{"clear_freehand", false, true}),
                         CaseName());

class SelectionMemoryTest : public SelectionTest, protected MachineMemory {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        use_dos_memory_only();
    }
};

TEST_F(SelectionMemoryTest, ALiftWithoutMemoryLeavesNoSelection) {
    // The 400 x 300 image fits, the saved background as well does not;
    // what is left holds the message box.
    leave_dos_free(400 * 300 + 60000);
    script_mouse(DialogScript().drag({{100, 100}, {499, 399}}, 1).snap().key(key_word_enter).idle().frames());
    apply_tool({100, 100}, 1);
    ASSERT_EQ(screen_snaps().size(), 1u);
    EXPECT_TRUE(shows_text_anywhere(screen_snaps()[0], "Error allocating memory"));
    EXPECT_EQ(app_state.selection_floating, 0);
    EXPECT_EQ(selection.image, nullptr);
    EXPECT_EQ(selection.background, nullptr);
    EXPECT_TRUE(shows_pattern(100, 100, 499, 399, 100, 100));
    EXPECT_FALSE(entry_enabled(edit_cut));
}

TEST_F(SelectionMemoryTest, ACopyWithoutMemoryDisablesPaste) {
    lift(100, 100, 500, 400);
    set_entry_state(edit_menu, edit_paste, marker_enabled);
    leave_dos_free(60000); // room for the message box, not for the 401 x 301 copy
    script_mouse(DialogScript().snap().key(key_word_enter).idle().frames());
    EXPECT_FALSE(copy_command());
    EXPECT_EQ(clipboard.picture, nullptr);
    EXPECT_FALSE(entry_enabled(edit_paste));
    ASSERT_EQ(screen_snaps().size(), 1u);
    EXPECT_TRUE(shows_text_anywhere(screen_snaps()[0], "Error allocating memory"));
    EXPECT_NE(app_state.selection_floating, 0);
}

} // namespace
