// Lists: drawing and choosing an item.
#include <cstring>

#include "tests/ui/ui_fixture.h"
#include "ui/list.h"
#include "ui/window.h"

namespace {

using ListTest = UiTest;

// Three items of width 8 (9 bytes each).
const char items[] = "ALPHA.PC\0BETA.PCX\0GAMMA.TI";

TEST_F(ListTest, RowsShowTheItemsFromTheFirstVisibleOne) {
    start();
    List list{};
    add_list(desktop_window, list, 100, 100, 8, 5, 3, 1, items);
    EXPECT_EQ(list.rect.left, 98);
    EXPECT_EQ(list.rect.top, 98);
    EXPECT_EQ(list.rect.right, 100 + 64 + 18);
    EXPECT_EQ(list.rect.bottom, 152);
    const Picture s = screen();
    EXPECT_EQ(s.at(98, 98), black);
    EXPECT_EQ(s.at(182, 152), black);
    EXPECT_TRUE(crop(s, 108, 102, 108 + 63, 109) == text_picture("BETA.PCX", black, white));
    EXPECT_TRUE(crop(s, 108, 112, 108 + 63, 119) == text_picture("GAMMA.TI", black, white));
    EXPECT_EQ(crop(s, 99, 121, 181, 151).pixels, std::vector<uint8_t>(83 * 31, white)); // rows 2 to 4 empty
}

TEST_F(ListTest, AClickOnARowCopiesItsItemAndBelowTheLastItemNothingChanges) {
    // Row 1 (y 108 to 117 from the top at 98), then below the last item.
    start("move 120 110\ndown\nsnap " + path("held.png") +
          "\nwait 2\nup\n"
          "move 120 125\ndown\nwait 2\nup\n"
          "move 120 80\ndown\nup\n");
    List list{};
    add_list(desktop_window, list, 100, 100, 8, 5, 3, 1, items);
    const Picture drawn = screen();
    char out[9] = "unset";

    polls(2);
    EXPECT_TRUE(click_list(list, out));
    EXPECT_STREQ(out, "GAMMA.TI");
    const Picture held = snapshot("held.png");
    // The band (left + 1, top + 11, right - 1, top + 23) is inverted while held.
    EXPECT_EQ(held.at(99, 109), static_cast<uint8_t>(~white));
    EXPECT_EQ(held.at(181, 121), static_cast<uint8_t>(~white));
    EXPECT_EQ(held.at(99, 108), white);
    EXPECT_EQ(held.at(99, 122), white);
    EXPECT_EQ(held.at(98, 110), black);
    EXPECT_TRUE(screen() == drawn);

    std::strcpy(out, "unset");
    polls(2);
    EXPECT_FALSE(click_list(list, out)); // row 2 shows no item
    polls(3);
    EXPECT_STREQ(out, "unset");
    polls(2);
    EXPECT_FALSE(click_list(list, out)); // outside the list
    EXPECT_STREQ(out, "unset");
    EXPECT_TRUE(screen() == drawn);
    EXPECT_EQ(beeps(), 0);
}

} // namespace
