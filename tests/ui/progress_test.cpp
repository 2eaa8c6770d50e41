// The progress box and its bar.
#include "platform/dos_memory.h"
#include "tests/ui/ui_fixture.h"
#include "ui/progress.h"

namespace {

using ProgressTest = UiTest;

// The content rectangle on 640 x 480: (225, 199, 415, 281); the bar's
// blocks are 8 x 8 cells from (241, 241).
constexpr int left = 225, top = 199;

// Looks at one pixel in each 8 x 8 cell, 3 across and 3 down, and stops at the first that is not
// grey. The limit is 21, one more than a full bar, so that a block too many is counted as well.
int blocks_shown(const Picture& s) {
    int n = 0;
    while (n < 21 && s.at(left + 16 + 8 * n + 3, top + 45) == grey) ++n;
    return n;
}

TEST_F(ProgressTest, TheBoxShowsItsTextsAndTheBarsFrame) {
    start();
    const Picture before = screen();
    ProgressHandle box = progress_open("Printing...", true);
    ASSERT_NE(box, nullptr);
    const Picture s = screen();
    EXPECT_EQ(s.at(left - 1, top - 1), black);
    EXPECT_EQ(s.at(left + 190 + 1, top + 82 + 1), black);
    EXPECT_TRUE(crop(s, left + 8, top + 10, left + 8 + 55, top + 17) ==
                text_picture("Wait...", black, light_grey));
    EXPECT_TRUE(crop(s, left + 8, top + 26, left + 8 + 87, top + 33) ==
                text_picture("Printing...", black, light_grey));
    EXPECT_TRUE(crop(s, left + 8, top + 58, left + 8 + 127, top + 65) ==
                text_picture("Hit Esc to abort", black, light_grey));
    EXPECT_EQ(s.at(left + 7, top + 37), grey);
    EXPECT_EQ(s.at(left + 183, top + 52), white);
    EXPECT_EQ(blocks_shown(s), 0);
    progress_close(box);
    EXPECT_TRUE(screen() == before);

    box = progress_open("Ordering palette", false);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(screen().at(left + 8, top + 60), light_grey); // no Esc line
    progress_close(box);
}

TEST_F(ProgressTest, TheBarGrowsToTwentyBlocksAndNeverShrinks) {
    start();
    ProgressHandle box = progress_open("Saving", true);
    ASSERT_NE(box, nullptr);
    struct Step {
        uint32_t done, total;
        int shown;
    };
    // The bar has 20 * done / total blocks, not rounded down: 99 of 100 is 19.8 and shows 20. The
    // product 20 * 70000 needs more than 16 bits, and a total of 0 cannot be divided by; the bar
    // stays at 20.
    const Step steps[] = {{0, 100, 0},   {10, 100, 2},   {50, 100, 10},      {20, 100, 10}, // shorter: stays
                          {99, 100, 20}, {100, 100, 20}, {70000, 70000, 20}, {5, 0, 20}};
    for (const Step& st : steps) {
        progress_update(box, st.done, st.total);
        EXPECT_EQ(blocks_shown(screen()), st.shown) << st.done << "/" << st.total;
    }
    EXPECT_EQ(screen().at(left + 16 + 8 * 20 + 3, top + 45), light_grey); // never a 21st
    progress_close(box);

    // The length last drawn is shared: a new box at 20 of 20 draws nothing
    // until the length changes.
    box = progress_open("Again", true);
    progress_update(box, 100, 100);
    EXPECT_EQ(blocks_shown(screen()), 0);
    // Ten is shorter than the last length of 20 but differs from it, so ten blocks are drawn in
    // the empty bar.
    progress_update(box, 50, 100);
    EXPECT_EQ(blocks_shown(screen()), 10);
    progress_close(box);
}

TEST_F(ProgressTest, WithoutMemoryThereIsNoBoxAndUpdatesDoNothing) {
    start();
    const Picture before = screen();
    dos_set_memory_budget(2000);
    // With 2000 bytes the box cannot be opened and the handle is null. Both progress_update and
    // progress_close accept that, so callers need not check.
    ProgressHandle box = progress_open("Saving", true);
    EXPECT_EQ(box, nullptr);
    progress_update(box, 5, 10);
    progress_close(box);
    EXPECT_TRUE(screen() == before);
}

} // namespace
