/*
 * Runs the smudge, sharpen, soften and matrix filters on small selections and compares the
 * resulting image, and mostly the screen too, with rows worked out by hand. The palette ties each
 * index to one pair of red and green, so a pixel's value tells its colour and, in the cell images,
 * the place it came from. Tests paint rows, lift them as the selection and hand the filter a
 * subject that refers to it. Matrix asks for its size in a dialog, so the answer has to be
 * scripted before the filter runs. The colour cube is shared by the whole program and is released
 * around each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "commands/selection_operations.h"
#include "imageops/colour_cube.h"
#include "commands/matrix_dialog.h"
#include "imageops/selection_filter_rules.h"
#include "platform/ems_manager.h"
#include "platform/xms_driver.h"
#include "tests/support/machine_memory.h"
#include "tests/paint/selection_fixture.h"

namespace {

using Filter = void (*)(const FilterSubject&);

// Palette entry i is (16 (i mod 16), 16 (i div 16), 0): every colour with
// no blue has its cube cell's own index, which tells its red and green
// quarter-bytes: the index of (r, g, 0) is r / 16 + 16 (g / 16).
std::array<uint8_t, 768> cell_palette() {
    std::array<uint8_t, 768> palette{};
    for (int i = 0; i < 256; ++i) {
        // Entry 35 is 2 * 16 + 3, so it becomes (48, 32, 0). Blue stays 0 from the initialiser.
        palette[3 * i] = static_cast<uint8_t>(16 * (i % 16));
        palette[3 * i + 1] = static_cast<uint8_t>(16 * (i / 16));
    }
    return palette;
}
// Both arguments must lie in 0 to 15. cell(2, 1) is 18, the palette entry (32, 16, 0).
uint8_t cell(int red4, int green4) { return static_cast<uint8_t>(red4 + 16 * green4); }

// Pixel (x, y) is red x / 16ths, green y / 16ths (both below 16).
Rows cell_rows(int width, int height) {
    Rows rows(static_cast<size_t>(height), std::vector<uint8_t>(static_cast<size_t>(width)));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) rows[y][x] = cell(x, y);
    return rows;
}

// Matrix n of cell_rows: a block of n columns from x0 averages to red
// 16 x0 + 8 (n - 1), its rows from y0 to green 16 y0 + 8 (n - 1), with no
// remainders; the partial blocks keep their pixels.
Rows matrix_of_cells(const Rows& rows, int n) {
    // Starting from a copy is what keeps the partial blocks: the loops below overwrite whole
    // blocks and nothing else.
    Rows expected = rows;
    const int width = static_cast<int>(rows[0].size()), height = static_cast<int>(rows.size());
    // Dividing and multiplying by n rounds down to whole blocks: a height of 10 with n = 4 stops
    // at row 8, and a height of 3 gives no rows at all.
    for (int y = 0; y < height / n * n; ++y)
        for (int x = 0; x < width / n * n; ++x)
            expected[y][x] = cell(x / n * n + (n - 1) / 2, y / n * n + (n - 1) / 2);
    return expected;
}

// Every pixel of a Smudge of cell_rows comes from its own place or one to
// the left, above, or both; the top-left one stays. Returns how many moved.
int expect_smudge_of_cells(const Rows& smudged) {
    // Relies on the source being cell_rows, where each value names its own place: 18 found at (3,
    // 2) came from (2, 1), one step left and one up.
    int moved = 0;
    for (int y = 0; y < static_cast<int>(smudged.size()); ++y)
        for (int x = 0; x < static_cast<int>(smudged[y].size()); ++x) {
            // Undoes cell. This works because the images are at most 16 pixels wide and high.
            const int from_x = smudged[y][x] % 16, from_y = smudged[y][x] / 16;
            EXPECT_TRUE((from_x == x || from_x == x - 1) && (from_y == y || from_y == y - 1))
                << x << ", " << y << " from " << from_x << ", " << from_y;
            if (from_x != x || from_y != y) ++moved;
        }
    // The first pixel has no neighbour to the left or above, so it can only keep its own value.
    EXPECT_EQ(smudged[0][0], cell(0, 0));
    return moved;
}

// Failure messages name a table's case.
template <typename Case>
requires requires(const Case& c) { c.name; }
// The constraint limits this overload to types with a name member, so the printing of other types
// is not affected.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

constexpr int at_x = 200, at_y = 150; // where the selections are lifted

// Starts each test without a colour cube. A cube left by an earlier test would spoil the checks
// that none was made and the count of free memory.
class SelectionFilterTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        release_colour_cube();
    }
    void TearDown() override {
        release_colour_cube();
        SelectionTest::TearDown();
    }

    // Passes the address of selection.image and not the image, because a filter may put a new
    // image there, as smudge does. The palette pointer refers to this fixture and is good only
    // while the test runs.
    FilterSubject subject() { return {&selection.image, palette.data(), 256, redraw_selection, nullptr}; }

    // Paints the rows on the canvas and lifts them as the selection.
    static void lift_rows(const Rows& rows) {
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < rows[y].size(); ++x)
                fb_put_pixel(headless_framebuffer(), at_x + static_cast<int>(x), at_y + static_cast<int>(y),
                             rows[y][x]);
        // The corners given to lift are inclusive, hence the - 1: nine columns from x = 200 end at
        // 208.
        lift(at_x, at_y, at_x + static_cast<int>(rows[0].size()) - 1,
             at_y + static_cast<int>(rows.size()) - 1);
        // A failure returns from lift_rows only; the calling test carries on.
        ASSERT_NE(selection.image, nullptr);
    }
    // The selection image, and the screen showing it.
    static void expect_selection(const Rows& expected) {
        // Both are checked because they can differ: with Ctrl held the screen gets a combination,
        // while the image keeps the plain result.
        EXPECT_EQ(image_rows(selection.image), expected);
        EXPECT_EQ(screen_rows(), expected);
    }

    const std::array<uint8_t, 768> palette = cell_palette();
};

// Clicks of the Matrix dialog: the size's radio button, then Enter for "Ok".
void answer_matrix_size(int choice) {
    // The buttons are 20 pixels apart, so choices 0 to 3 click at y = 96, 116, 136 and 156 and
    // stand for sizes 2, 4, 8 and 16. The frames are queued here and used up when the dialog
    // opens, so call this before the filter.
    script_mouse(DialogScript().click(68, 96 + 20 * choice).key(key_word_enter).idle().frames());
}

// One call of a rule on one colour component. At a row's end the neighbour on the outer side must
// be ignored, so those cases put a value there that would change the result if it were used.
struct RuleCase {
    std::string name;
    ComponentRule rule;
    uint8_t left, centre, right;
    RowPlace place;
    uint8_t expected;
};

class ComponentRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ComponentRuleTest, GivesTheComponent) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(c.rule(c.left, c.centre, c.right, c.place), c.expected);
}

// Sharpen adds half of each difference from a neighbour; at an end it gives twice the centre less
// the neighbour: 2 * 200 - 100 = 300 is clamped to 255, and 2 * 100 - 250 to 0. Soften adds half
// of each neighbour to the centre, then halves the sum inside a row and takes two thirds at an
// end. The halves are cut first, so white becomes (255 + 127 + 127) / 2 = 254.
INSTANTIATE_TEST_SUITE_P(
    Rules, ComponentRuleTest,
    ::testing::Values(
        RuleCase{"sharpen_black_between_whites", sharpen_component, 255, 0, 255, RowPlace::inner, 0},
        RuleCase{"sharpen_white_between_blacks", sharpen_component, 0, 255, 0, RowPlace::inner, 255},
        // 120 + (-3)/2 + 10/2: the quotients truncate toward zero.
        RuleCase{"sharpen_truncates_toward_zero", sharpen_component, 123, 120, 110, RowPlace::inner, 124},
        RuleCase{"sharpen_first", sharpen_component, 7, 100, 150, RowPlace::first, 50},
        RuleCase{"sharpen_first_clamped", sharpen_component, 7, 200, 100, RowPlace::first, 255},
        RuleCase{"sharpen_last", sharpen_component, 10, 100, 7, RowPlace::last, 190},
        RuleCase{"sharpen_last_clamped", sharpen_component, 250, 100, 7, RowPlace::last, 0},
        RuleCase{"soften_inner", soften_component, 0, 255, 0, RowPlace::inner, 127},
        RuleCase{"soften_first", soften_component, 9, 0, 255, RowPlace::first, 84},
        RuleCase{"soften_last", soften_component, 255, 0, 9, RowPlace::last, 84},
        RuleCase{"soften_white_inner", soften_component, 255, 255, 255, RowPlace::inner, 254},
        RuleCase{"soften_white_first", soften_component, 0, 255, 255, RowPlace::first, 254}),
    CaseName());

struct FilterCase {
    std::string name;
    Filter filter;
    int matrix_choice; // the Matrix dialog's answer; -1 for the others
};

class EveryFilterTest : public SelectionFilterTest, public ::testing::WithParamInterface<FilterCase> {
protected:
    // The dialog's answer is queued before the filter runs, and only for Matrix. The other filters
    // get no script.
    void run_filter() {
        if (GetParam().matrix_choice >= 0) answer_matrix_size(GetParam().matrix_choice);
        GetParam().filter(subject());
    }
};

TEST_P(EveryFilterTest, AUniformSelectionIsUnchanged) {
    // Red 112 and green 48 divide without remainders in each rule: soften gives (112 + 56 + 56) /
    // 2 = 112 inside and 2 * (112 + 56) / 3 = 112 at the ends. A colour with remainders could drop
    // into the next lower cell.
    const Rows uniform(6, std::vector<uint8_t>(9, cell(7, 3)));
    lift_rows(uniform);
    run_filter();
    expect_selection(uniform);
}

TEST_P(EveryFilterTest, WithoutAnImageNothingHappens) {
    Bitmap* none = nullptr;
    int redraws = 0;
    // The redraw callback is a plain function, so the lambda cannot capture redraws and reaches it
    // through a static pointer. The pointer is set again in each run because redraws is a new
    // variable each time.
    static int* counter = nullptr;
    counter = &redraws;
    GetParam().filter({&none, palette.data(), 256, [] { ++*counter; }, nullptr});
    EXPECT_EQ(redraws, 0);
    // The filter has to notice the null image before it builds the cube.
    EXPECT_EQ(colour_cube, nullptr);
    EXPECT_EQ(mouse_polls(), 0); // no dialog
}

// On the uniform image of 9 x 6 pixels, size 2 leaves one column over, and size 16 finds no whole
// block.
INSTANTIATE_TEST_SUITE_P(Filters, EveryFilterTest,
                         ::testing::Values(FilterCase{"smudge", smudge_selection, -1},
                                           FilterCase{"sharpen", sharpen_selection, -1},
                                           FilterCase{"soften", soften_selection, -1},
                                           FilterCase{"matrix_2", matrix_selection, 0},
                                           FilterCase{"matrix_16", matrix_selection, 3}),
                         CaseName());

TEST_F(SelectionFilterTest, SharpenFiltersEachRowAlongXOnly) {
    // Reds 16, 64, 32: 64 + 24 + 16 = 104 in the middle, 2*16 - 64 and
    // 2*32 - 64 clamped to 0 at the ends. Black between whites and white
    // between blacks stay as they are.
    lift_rows({{cell(1, 0), cell(4, 0), cell(2, 0)},
               {cell(15, 15), cell(0, 0), cell(15, 15)},
               {cell(0, 0), cell(15, 15), cell(0, 0)}});
    sharpen_selection(subject());
    // 104 lies between 96 and 111, so the middle pixel lands in cell 6. The rows differ from each
    // other, so a filter that mixed in the row above or below would give other values.
    expect_selection({{cell(0, 0), cell(6, 0), cell(0, 0)},
                      {cell(15, 15), cell(0, 0), cell(15, 15)},
                      {cell(0, 0), cell(15, 15), cell(0, 0)}});
}

TEST_F(SelectionFilterTest, SoftenFiltersEachRowAlongXOnly) {
    // 0, 240, 0 gives 2*120/3 = 80, 240/2 = 120, 80; 240, 0, 240 gives
    // 2*240/3 = 160, (0 + 120 + 120)/2 = 120, 160.
    lift_rows({{cell(0, 0), cell(15, 15), cell(0, 0)}, {cell(15, 15), cell(0, 0), cell(15, 15)}});
    soften_selection(subject());
    // 80 and 160 are the exact starts of cells 5 and 10; 120 falls inside cell 7, which runs from
    // 112 to 127.
    expect_selection({{cell(5, 5), cell(7, 7), cell(5, 5)}, {cell(10, 10), cell(7, 7), cell(10, 10)}});
}

TEST_F(SelectionFilterTest, HoldingCtrlAndsTheFilteredImageIntoTheScreen) {
    lift_rows({{cell(1, 0), cell(4, 0), cell(2, 0)}, {cell(1, 0), cell(4, 0), cell(2, 0)}});
    bios_set_shift_flags(shift_ctrl);
    sharpen_selection(subject());
    // The flags stay set until they are changed, so they are cleared as soon as the filter has
    // seen them.
    bios_set_shift_flags(0);
    const std::vector<uint8_t> sharpened = {cell(0, 0), cell(6, 0), cell(0, 0)};
    // Ctrl changes only how the result is drawn. The image itself holds the sharpened pixels, 6
    // and not 4 in the middle.
    EXPECT_EQ(image_rows(selection.image), Rows(2, sharpened));
    const std::vector<uint8_t> anded = {cell(0, 0), cell(4, 0), cell(0, 0)}; // 6 & 4
    EXPECT_EQ(screen_rows(), Rows(2, anded));
}

TEST_F(SelectionFilterTest, AnImageOnePixelWideKeepsItsPixels) {
    // Built directly instead of lifted, so the test owns the image and has to release it at the
    // end.
    Bitmap* image = bitmap_create(1, 3, 8, 0);
    ASSERT_NE(image, nullptr);
    const uint8_t pixels[3] = {cell(15, 15), cell(0, 0), cell(3, 9)};
    for (int y = 0; y < 3; ++y) bitmap_put_row(&pixels[y], y, image);
    static int redraws = 0;
    // The initialiser of a static runs once per process, so a repeated run of the test needs this
    // reset.
    redraws = 0;
    for (const Filter filter : {sharpen_selection, soften_selection})
        filter({&image, palette.data(), 256, [] { ++redraws; }, nullptr});
    EXPECT_EQ(image_rows(image), (Rows{{pixels[0]}, {pixels[1]}, {pixels[2]}}));
    // Each filter still asks for one redraw, although no pixel changed.
    EXPECT_EQ(redraws, 2);
    bitmap_release(image);
}

struct MatrixCase {
    std::string name;
    int width, height;
    int choice; // radio button: size 2 << choice
};

class MatrixTest : public SelectionFilterTest, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(MatrixTest, AveragesWholeBlocksAndKeepsThePartialOnes) {
    const MatrixCase& c = GetParam();
    // No case is wider or higher than 16, the limit up to which cell_rows gives each place its own
    // value.
    const Rows rows = cell_rows(c.width, c.height);
    lift_rows(rows);
    answer_matrix_size(c.choice);
    matrix_selection(subject());
    expect_selection(matrix_of_cells(rows, 2 << c.choice));
}

// The sizes cover a rest on the right only, a rest on both sides, blocks that fit exactly, and
// images with no whole block. In w10_h3_n4 the columns would fit but the rows do not, so nothing
// may change.
INSTANTIATE_TEST_SUITE_P(
    Sizes, MatrixTest,
    ::testing::Values(MatrixCase{"w10_h8_n4", 10, 8, 1}, MatrixCase{"w10_h16_n4", 10, 16, 1},
                      MatrixCase{"w10_h10_n4", 10, 10, 1}, MatrixCase{"w16_h16_n8", 16, 16, 2},
                      MatrixCase{"w15_h9_n2", 15, 9, 0}, MatrixCase{"w3_h3_n4", 3, 3, 1},
                      MatrixCase{"w10_h3_n4", 10, 3, 1}, MatrixCase{"w12_h15_n16", 12, 15, 3}),
    CaseName());

TEST_F(SelectionFilterTest, MatrixAveragesTheColumnAveragesOfABlock) {
    // Columns (0, 0), (0, 32) and (32, 0), (32, 32) of red and green
    // average to (0, 16) and (32, 16), the block to (16, 16).
    lift_rows({{cell(0, 0), cell(2, 0)}, {cell(0, 2), cell(2, 2)}});
    answer_matrix_size(0);
    matrix_selection(subject());
    expect_selection({{cell(1, 1), cell(1, 1)}, {cell(1, 1), cell(1, 1)}});
}

TEST_F(SelectionFilterTest, SmudgeTakesPixelsFromTheLeftAndAboveOnly) {
    lift_rows(cell_rows(16, 16));
    // Kept only to compare the address afterwards: smudge builds a second image and puts it in
    // place of this one.
    Bitmap* old_image = selection.image;
    smudge_selection(subject());
    EXPECT_NE(selection.image, old_image);
    const Rows smudged = image_rows(selection.image);
    EXPECT_EQ(screen_rows(), smudged);
    // Three pixels in four move, by chance: 255 pixels can move.
    EXPECT_GT(expect_smudge_of_cells(smudged), 100);
}

// The filters reach the selection image row by row in every kind of image
// memory, whose row pointers last only until the next read.
class ImageMemoryFilterTest : public SelectionFilterTest,
                              public ::testing::WithParamInterface<uint16_t>,
                              protected MachineMemory {
protected:
    void SetUp() override {
        // The kind of memory is settled before the rest of the set-up, and so before any image is
        // lifted into it.
        set_memory(4096, 64);
        use_memory(GetParam());
        SelectionFilterTest::SetUp();
    }
};

TEST_P(ImageMemoryFilterTest, MatrixThenSmudge) {
    const Rows rows = cell_rows(14, 14);
    lift_rows(rows);
    // Without this check an image placed in another kind of memory would let the test pass without
    // trying the one it is named for.
    ASSERT_EQ(selection.image->back_end, GetParam());
    answer_matrix_size(1);
    matrix_selection(subject());
    // Size 4 on 14 x 14 pixels averages the first 12 columns and rows and leaves two of each as
    // they were.
    EXPECT_EQ(image_rows(selection.image), matrix_of_cells(rows, 4));

    drop_selection();
    lift_rows(rows);
    smudge_selection(subject());
    // The image that smudge creates must come from the same kind of memory as the one it replaces.
    ASSERT_EQ(selection.image->back_end, GetParam());
    EXPECT_GT(expect_smudge_of_cells(image_rows(selection.image)), 50);
}

INSTANTIATE_TEST_SUITE_P(Memory, ImageMemoryFilterTest,
                         ::testing::Values(image_memory_dos, image_memory_xms, image_memory_ems),
                         memory_case_name);

// Restricts the tests to DOS memory, so that the amount left free there decides whether an
// allocation succeeds.
class FilterMemoryTest : public SelectionFilterTest, protected MachineMemory {
protected:
    void SetUp() override {
        SelectionFilterTest::SetUp();
        use_dos_memory_only();
    }
};

TEST_F(FilterMemoryTest, SmudgeWithoutRoomForTheNewImageShowsTheErrorAndKeepsTheSelection) {
    // The corners are inclusive, so this is 400 x 200 pixels: 80000 bytes at one byte each, more
    // than the 60000 left free below.
    lift(100, 100, 499, 299);
    const Rows before = image_rows(selection.image);
    Bitmap* old_image = selection.image;
    leave_dos_free(60000); // room for the message box, not for a 400 x 200 image
    // Measured after the limit is set and before the filter runs, so the comparison at the end
    // shows whether the failed attempt gave back what it took.
    const uint32_t free_before = dos_free_memory();
    script_mouse(DialogScript().snap().key(key_word_enter).idle().frames());
    smudge_selection(subject());
    ASSERT_EQ(screen_snaps().size(), 1u);
    EXPECT_TRUE(shows_text_anywhere(screen_snaps()[0], "Error allocating memory"));
    EXPECT_EQ(selection.image, old_image);
    EXPECT_EQ(image_rows(selection.image), before);
    EXPECT_EQ(dos_free_memory(), free_before);
}

struct CubeMemoryCase {
    std::string name;
    Filter filter;
};

class CubeMemoryTest : public FilterMemoryTest, public ::testing::WithParamInterface<CubeMemoryCase> {};

TEST_P(CubeMemoryTest, NoRoomForTheCubeBeepsTheErrorAndKeepsTheSelection) {
    // 40 x 30 pixels, so one output row takes the 40 bytes counted below.
    lift(100, 100, 139, 129);
    const Rows before = image_rows(selection.image);
    leave_dos_free(40 + 100); // the output row, not the cube; nor the error box, which beeps
    const uint32_t free_before = dos_free_memory();
    const int beeps_before = beeps();
    GetParam().filter(subject());
    // Exactly one more beep: the error is reported once for the whole image and not once per row.
    EXPECT_EQ(beeps(), beeps_before + 1);
    EXPECT_EQ(colour_cube, nullptr);
    EXPECT_EQ(image_rows(selection.image), before);
    EXPECT_EQ(dos_free_memory(), free_before);
    dos_set_memory_budget(0);
    EXPECT_TRUE(shows_pattern(101, 101, 138, 128, 101, 101)); // not redrawn over
}

INSTANTIATE_TEST_SUITE_P(Filters, CubeMemoryTest,
                         ::testing::Values(CubeMemoryCase{"sharpen", sharpen_selection},
                                           CubeMemoryCase{"soften", soften_selection}),
                         CaseName());

// Calls the dialog directly and needs no selection.
class MatrixDialogTest : public PaintScreen {};

TEST_F(MatrixDialogTest, EachRadioButtonGivesItsSize) {
    for (int choice = 0; choice < 4; ++choice) {
        answer_matrix_size(choice);
        EXPECT_EQ(ask_matrix_size(), 2u << choice) << choice;
    }
}

TEST_F(MatrixDialogTest, OpensWithTwoByTwoChosenEveryTime) {
    // The click at y = 136 is the third button, size 8. The second dialog below gets Enter alone
    // and must answer 2, which shows that the earlier choice is not remembered.
    script_mouse(DialogScript().snap().click(68, 136).key(key_word_enter).idle().frames());
    EXPECT_EQ(ask_matrix_size(), 8u);
    ASSERT_EQ(screen_snaps().size(), 1u);
    EXPECT_TRUE(shows_text(screen_snaps()[0], 64, 72, "Maxtrix size", 0, 192));
    script_mouse(DialogScript().key(key_word_enter).idle().frames());
    EXPECT_EQ(ask_matrix_size(), 2u);
}

TEST_F(MatrixDialogTest, CancelGivesNothingAndAClickElsewhereBeeps) {
    // (250, 80) hits no control and causes the one beep. The next click chooses size 4, but Escape
    // still makes the answer 0.
    script_mouse(DialogScript().click(250, 80).click(68, 116).key(key_word_escape).idle().frames());
    EXPECT_EQ(ask_matrix_size(), 0u);
    EXPECT_EQ(beeps(), 1);
}

TEST_F(MatrixDialogTest, ADialogThatCannotOpenBeepsAndGivesNothing) {
    // One free byte is too little for the dialog. This fixture does not derive from MachineMemory,
    // so the test resets the budget itself.
    MachineMemory::leave_dos_free(1);
    const std::vector<uint8_t> before = screen_copy();
    EXPECT_EQ(ask_matrix_size(), 0u);
    dos_set_memory_budget(0);
    EXPECT_EQ(beeps(), 1);
    // A dialog that fails to open must not leave a partly drawn box behind.
    EXPECT_EQ(screen_copy(), before);
}

} // namespace
