// The Edit menu's transforms in the program: bound to the floating
// selection while one floats, doing nothing otherwise.
#include "app/main_loop.h"
#include "paint/selection_commands.h"
#include "paint/selection_float.h"
#include "document/document.h"
#include "tests/app/app_fixture.h"
#include "ui/menu_static.h"

namespace {

class SelectionTransformWiringTest : public AppTest {
protected:
    void TearDown() override {
        reset_selection();
        reset_clipboard();
        AppTest::TearDown();
    }
    static void choose(uint16_t entry) { edit_menu.entries[entry].handler(entry, 1); }
};

TEST_F(SelectionTransformWiringTest, TheEntriesTurnTheFloatingSelection) {
    start_program("drag 100 100 140 130");
    open_picture(640, 480);
    passes(1);
    ASSERT_NE(app_state.selection_floating, 0);
    Bitmap* const lifted = selection.image;
    choose(edit_rotate_90); // 41 x 31 becomes 31 x 41
    EXPECT_NE(selection.image, lifted);
    EXPECT_EQ(selection.rect.left, 100);
    EXPECT_EQ(selection.rect.right, 130);
    EXPECT_EQ(selection.rect.bottom, 140);
    choose(edit_rotate_270);
    EXPECT_EQ(selection.rect.right, 140);
    EXPECT_EQ(selection.rect.bottom, 130);
    // The picture holds (x + 3y): the lifted top left, shown again after
    // the two turns, and the right-hand column after a flip.
    EXPECT_EQ(screen().at(101, 101), picture_colour(101 - 88, 101 - 16));
    choose(edit_flip_horizontal);
    EXPECT_EQ(screen().at(101, 101), picture_colour(139 - 88, 101 - 16));
}

TEST_F(SelectionTransformWiringTest, WithoutAFloatingSelectionTheEntriesDoNothing) {
    start_program();
    open_picture(640, 480);
    const Picture before = screen();
    for (const uint16_t entry : {edit_invert, edit_flip_vertical, edit_flip_horizontal, edit_rotate_90,
                                 edit_rotate_180, edit_rotate_270, edit_scale})
        choose(entry);
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(app_state.selection_floating, 0);
}

} // namespace
