// Scale: the column map, the "Set scale factor" dialog driven by scripted
// mouse and keys, and the scaled selection on the headless screen.
#include <gtest/gtest.h>

#include <ostream>

#include "commands/selection_operations.h"
#include "imageops/selection_scale.h"
#include "commands/selection_scale_dialog.h"
#include "tests/imageops/selection_transform_fixture.h"

namespace {

// One call of the column map. Entry i of map is the source column that output column i shows, and
// the length of map is the number of columns asked for. PrintTo makes googletest print the name
// instead of the raw bytes.
struct MapCase {
    const char* name;
    double factor;
    uint16_t source_width;
    std::vector<uint16_t> map;
    friend void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }
};

class ScaleMapTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(ScaleMapTest, StepsThroughTheSourceByTheInverseFactor) {
    const MapCase& m = GetParam();
    std::vector<uint16_t> map(m.map.size());
    // The step is the inverse of the factor: a factor of 0.5 moves two source columns for each
    // output column and gives 0, 2, 4.
    scale_column_map(map.data(), static_cast<uint32_t>(map.size()), 1.0 / m.factor, m.source_width);
    EXPECT_EQ(map, m.map);
}

// With factor 10 the step is 0.1, so output column 10 would show source column 1 if the sum were
// exact. It is slightly below 1.0 and is cut to 0, and only column 11 reaches 1. Code that
// multiplied instead of adding would fail this case.
INSTANTIATE_TEST_SUITE_P(Factors, ScaleMapTest,
                         ::testing::Values(MapCase{"one", 1.0, 5, {0, 1, 2, 3, 4}},
                                           MapCase{"two", 2.0, 3, {0, 0, 1, 1, 2, 2}},
                                           MapCase{"half", 0.5, 7, {0, 2, 4}},
                                           MapCase{"tenth_of_25", 0.1, 25, {0, 10}},
                                           // 0.1 added up ten times falls short of 1.0.
                                           MapCase{"ten", 10.0, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}),
                         CaseName());

// "Set scale factor" at (56, 48, 288, 180): the fields' text at (72, 88)
// and (72, 108), "Anamorphic" at (72, 128), "Ok" at (64, 157) and "Cancel"
// 8 pixels to its right.
constexpr int field_x = 72, horizontal_y = 88, vertical_y = 108;
// A point a few pixels inside the control, whose text starts at (72, 128).
constexpr int anamorphic_x = 76, anamorphic_y = 131;
constexpr int ok_x = 70, cancel_x = 120, buttons_y = 165;

class ScaleTest : public TransformTest {
protected:
    // Clicks into the field, clears it and types the text.
    static DialogScript& set_field(DialogScript& script, int y, const char* text) {
        // End puts the caret behind the text, so that the backspaces have something to remove.
        script.click(field_x + 20, y + 3).key(key_word_end);
        // Six presses are more than the three characters of "1.0" need, so the field is empty
        // before the new text is typed.
        for (int i = 0; i < 6; ++i) script.key(key_word_backspace);
        return script.type(text);
    }
    // Scales the selection with the dialog answered by the script.
    static void scale_with(const DialogScript& script) {
        // The frames are queued first because the dialog opens, and reads them, inside
        // scale_selection.
        script_mouse(script.frames());
        run(scale_selection);
    }
    // The rows of a width x height image: each pixel its column plus 16
    // times its row.
    static Rows counting_rows(int width, int height) {
        // The values are all different only up to 16 columns and 16 rows: in a wider image, column
        // 16 of row 0 equals column 0 of row 1. Larger images are used here for their size, or
        // with few enough expected pixels to tell apart.
        Rows rows(static_cast<size_t>(height), std::vector<uint8_t>(static_cast<size_t>(width)));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = static_cast<uint8_t>(x + 16 * y);
        return rows;
    }
};

TEST_F(ScaleTest, OneRebuildsTheSameImageAtTheSamePlace) {
    const Rows rows = counting_rows(9, 6);
    float_rows(200, 120, rows);
    Bitmap* const old_image = selection.image;
    scale_with(DialogScript().click(ok_x, buttons_y));
    // A factor of 1 is not a shortcut: a new image is built, with the same pixels.
    EXPECT_NE(selection.image, old_image);
    EXPECT_EQ(image_rows(), rows);
    EXPECT_EQ(screen_rows(), rows);
    EXPECT_EQ(selection.rect.left, 200);
    EXPECT_EQ(selection.rect.top, 120);
    EXPECT_EQ(busy_shapes, 0);
}

TEST_F(ScaleTest, TwoDoublesEveryPixelBothWays) {
    float_rows(200, 120, counting_rows(3, 2));
    DialogScript script;
    // Only the horizontal field is typed. Without "Anamorphic" the vertical factor follows it,
    // which is why the rows double as well.
    set_field(script, horizontal_y, "2").key(key_word_enter);
    scale_with(script);
    const Rows doubled = {
        {0, 0, 1, 1, 2, 2}, {0, 0, 1, 1, 2, 2}, {16, 16, 17, 17, 18, 18}, {16, 16, 17, 17, 18, 18}};
    EXPECT_EQ(image_rows(), doubled);
    EXPECT_EQ(screen_rows(), doubled);
}

TEST_F(ScaleTest, TheDialogShowsItsTextsAndStartsAtOneEachTime) {
    float_rows(200, 120, counting_rows(3, 2));
    DialogScript first;
    set_field(first, horizontal_y, "2").key(key_word_enter);
    scale_with(first);
    // Three columns doubled are six, and the right edge is inclusive: 200 + 6 - 1 = 205.
    ASSERT_EQ(selection.rect.right, 205);
    // This snapshot comes from the second dialog. Its fields must read 1.0 again, although the
    // first one was closed with 2.
    scale_with(DialogScript().snap().click(cancel_x, buttons_y));
    ASSERT_EQ(screen_snaps().size(), 1u);
    const std::vector<uint8_t>& dialog = screen_snaps()[0];
    EXPECT_TRUE(shows_text(dialog, 64, 58, "Set scale factor", 0, 192));
    EXPECT_TRUE(shows_text(dialog, 136, horizontal_y, "Horizontal", 0, 192));
    EXPECT_TRUE(shows_text(dialog, 136, vertical_y, "Vertical", 0, 192));
    EXPECT_TRUE(shows_text(dialog, field_x, horizontal_y, "1.0", 0, 255));
    EXPECT_TRUE(shows_text(dialog, field_x, vertical_y, "1.0", 0, 255));
    EXPECT_TRUE(shows_text_anywhere(dialog, "Anamorphic"));
    // "Cancel" keeps the size the first scale gave.
    EXPECT_EQ(selection.rect.right, 205);
}

TEST_F(ScaleTest, ABadValueSetsItsFactorToOneAndTheOtherKeepsItsOwn) {
    DialogScript script;
    // With "Anamorphic" on, the two fields can hold different values. Otherwise the second one
    // typed would replace the first.
    script.click(anamorphic_x, anamorphic_y);
    set_field(script, horizontal_y, "10.1");
    // The first Enter accepts the dialog and brings up the error box; the second, after the
    // snapshot, closes that box.
    set_field(script, vertical_y, "2.5").key(key_word_enter).idle().snap().key(key_word_enter).idle();
    script_mouse(script.frames());
    // 4.0 is neither of the expected results, so both variables are seen to be written, even
    // though the function returns false.
    double horizontal = 4.0, vertical = 4.0;
    EXPECT_FALSE(ask_scale_factors(horizontal, vertical));
    EXPECT_EQ(horizontal, 1.0);
    EXPECT_EQ(vertical, 2.5);
    EXPECT_EQ(screen_snaps().size(), 1u);
}

TEST_F(ScaleTest, HalfKeepsEverySecondPixelFromTheFirst) {
    float_rows(200, 120, counting_rows(5, 4));
    DialogScript script;
    set_field(script, vertical_y, ".5").key(key_word_enter);
    scale_with(script);
    // 5 * 0.5 = 2.5 is cut to two columns, and four rows become two. Columns 0 and 2 of rows 0 and
    // 2 remain. The factor was typed as ".5" in the vertical field, so this also shows that the
    // horizontal one follows.
    EXPECT_EQ(image_rows(), (Rows{{0, 2}, {32, 34}}));
}

TEST_F(ScaleTest, ATenthOfTwentyFiveColumnsTakesColumnsZeroAndTen) {
    float_rows(200, 120, counting_rows(25, 3));
    DialogScript script;
    script.click(anamorphic_x, anamorphic_y);
    set_field(script, horizontal_y, "0.1").key(key_word_enter);
    scale_with(script);
    // 25 * 0.1 = 2.5 gives two columns, taken ten apart. The vertical factor stays at 1, so all
    // three rows are kept.
    EXPECT_EQ(image_rows(), (Rows{{0, 10}, {16, 26}, {32, 42}}));
    EXPECT_EQ(selection.rect.right, 201);
}

TEST_F(ScaleTest, AScaleToOneColumnFloatsASelectionOnePixelWide) {
    float_rows(200, 120, counting_rows(15, 3));
    DialogScript script;
    script.click(anamorphic_x, anamorphic_y);
    set_field(script, horizontal_y, "0.1").key(key_word_enter);
    scale_with(script);
    // 15 * 0.1 = 1.5 leaves a single column, and the selection must still be floating before its
    // image is looked at.
    ASSERT_NE(app_state.selection_floating, 0);
    EXPECT_EQ(image_rows(), (Rows{{0}, {16}, {32}}));
    // The edges are inclusive, so equal left and right mean a width of one pixel.
    EXPECT_EQ(selection.rect.left, selection.rect.right);
}

TEST_F(ScaleTest, ANumberTypedWithoutAnamorphicShowsInBothFields) {
    float_rows(200, 120, counting_rows(4, 4));
    const Rows rows = image_rows();
    DialogScript script;
    set_field(script, horizontal_y, "3");
    // By the time of the snapshot the typed "3" must read "3.0" in both fields, before any button
    // has been pressed.
    script.click(200, 60).snap(); // a click on the dialog's background
    script.click(cancel_x, buttons_y);
    scale_with(script);
    ASSERT_EQ(screen_snaps().size(), 1u);
    EXPECT_TRUE(shows_text(screen_snaps()[0], field_x, horizontal_y, "3.0", 0, 255));
    EXPECT_TRUE(shows_text(screen_snaps()[0], field_x, vertical_y, "3.0", 0, 255));
    EXPECT_EQ(beeps(), 1);
    // "Cancel" leaves the selection as it was.
    EXPECT_EQ(image_rows(), rows);
    EXPECT_EQ(selection.rect.right, 203);
}

TEST_F(ScaleTest, WithAnamorphicTheOtherFieldKeepsItsValue) {
    float_rows(200, 120, counting_rows(4, 4));
    DialogScript script;
    script.click(anamorphic_x, anamorphic_y);
    set_field(script, horizontal_y, "3");
    script.key(key_word_enter);
    scale_with(script);
    // Four columns times 3 are twelve, while the four rows keep their factor of 1.
    EXPECT_EQ(selection.rect.right - selection.rect.left + 1, 12);
    EXPECT_EQ(selection.rect.bottom - selection.rect.top + 1, 4);
}

// The factors are texts because they are typed into the fields, which lets a case try "", "10" or
// ".1". Width and height are not looked at when bad_values is above zero.
struct FactorCase {
    const char* name;
    const char* horizontal;
    const char* vertical;
    int bad_values;    // "Bad value" boxes shown
    int width, height; // the scaled size when there are none
    friend void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.name; }
};

class ScaleFactorTest : public ScaleTest, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(ScaleFactorTest, AcceptsFactorsFromATenthToTen) {
    const FactorCase& f = GetParam();
    // Placed so that the largest result, 200 x 200, still fits the canvas window. A refusal can
    // then only come from the factor.
    float_rows(100, 30, counting_rows(20, 20));
    Bitmap* const old_image = selection.image;
    DialogScript script;
    script.click(anamorphic_x, anamorphic_y);
    set_field(script, horizontal_y, f.horizontal);
    set_field(script, vertical_y, f.vertical);
    script.key(key_word_enter);
    // Each bad field brings up its own box, and each box needs its own Enter. Two bad fields
    // therefore give two snapshots.
    for (int i = 0; i < f.bad_values; ++i) script.idle().snap().key(key_word_enter);
    scale_with(script.idle());
    ASSERT_EQ(screen_snaps().size(), static_cast<size_t>(f.bad_values));
    for (const auto& snap : screen_snaps()) EXPECT_TRUE(shows_text_anywhere(snap, "Bad value"));
    if (f.bad_values == 0) {
        EXPECT_EQ(selection.rect.right - selection.rect.left + 1, f.width);
        EXPECT_EQ(selection.rect.bottom - selection.rect.top + 1, f.height);
    } else {
        EXPECT_EQ(selection.image, old_image);
        // The old right edge: 100 + 20 - 1.
        EXPECT_EQ(selection.rect.right, 119);
    }
}

// Both limits belong to the range: 0.1 turns 20 pixels into 2 and 10 turns them into 200, while
// 0.09 and 10.1 are refused. An empty field counts as a bad value and not as zero or one.
INSTANTIATE_TEST_SUITE_P(Bounds, ScaleFactorTest,
                         ::testing::Values(FactorCase{"ten", "10.0", "10", 0, 200, 200},
                                           FactorCase{"a_tenth", "0.1", ".1", 0, 2, 2},
                                           FactorCase{"mixed", "1.5", "0.25", 0, 30, 5},
                                           FactorCase{"above_ten", "10.1", "1", 1, 0, 0},
                                           FactorCase{"below_a_tenth", "1", "0.09", 1, 0, 0},
                                           FactorCase{"empty", "", "1", 1, 0, 0},
                                           FactorCase{"both_bad", "0.09", "10.1", 2, 0, 0}),
                         CaseName());

TEST_F(ScaleTest, ASizeOfNoPixelsIsABadValue) {
    float_rows(200, 120, counting_rows(9, 20));
    Bitmap* const old_image = selection.image;
    DialogScript script;
    script.click(anamorphic_x, anamorphic_y);
    // 0.1 is an allowed factor, but 9 * 0.1 = 0.9 is cut to no columns. The error comes from the
    // resulting size and not from the number typed.
    set_field(script, horizontal_y, "0.1").key(key_word_enter).idle().snap().key(key_word_enter);
    scale_with(script.idle());
    ASSERT_EQ(screen_snaps().size(), 1u);
    EXPECT_TRUE(shows_text_anywhere(screen_snaps()[0], "Bad value"));
    EXPECT_EQ(selection.image, old_image);
}

TEST_F(ScaleTest, AScaledSelectionIsPlacedAsAQuarterTurnIs) {
    // 30 x 10 at (590, 450) becomes 60 x 20: moved left and up inside the
    // canvas window (88, 16, 624, 464).
    float_rows(590, 450, counting_rows(30, 10));
    DialogScript script;
    set_field(script, horizontal_y, "2").key(key_word_enter);
    scale_with(script);
    // Left in place, the result would reach 590 + 60 = 650, past the window's 624, and 450 + 20 =
    // 470, past 464. It is moved to (563, 443).
    EXPECT_EQ(selection.rect.left, 624 - 60 - 1);
    EXPECT_EQ(selection.rect.top, 464 - 20 - 1);
}

TEST_F(ScaleTest, AScaledSelectionTooLargeForTheCanvasIsRefused) {
    float_rows(100, 30, counting_rows(100, 100));
    Bitmap* const old_image = selection.image;
    const std::vector<uint8_t> screen = screen_copy();
    DialogScript script;
    // 6 is a valid factor, but it makes 600 x 600 pixels, and the canvas window is 536 wide and
    // 448 high. The message is therefore about the area and not about a bad value.
    set_field(script, horizontal_y, "6").key(key_word_enter).idle().snap().key(key_word_enter);
    scale_with(script.idle());
    ASSERT_EQ(screen_snaps().size(), 1u);
    EXPECT_TRUE(shows_text_anywhere(screen_snaps()[0], "Area too large"));
    EXPECT_EQ(selection.image, old_image);
    // The screen was copied before the dialog opened, so this shows that both the dialog and the
    // error box have been taken away again.
    EXPECT_EQ(screen_copy(), screen);
}

TEST_F(ScaleTest, CtrlAndsTheScaledImageIntoTheCanvas) {
    float_rows(200, 120, counting_rows(3, 2));
    bios_set_shift_flags(shift_ctrl);
    DialogScript script;
    set_field(script, horizontal_y, "2").key(key_word_enter);
    scale_with(script);
    // Cleared before the checks, so that the held key does not carry over into later drawing.
    bios_set_shift_flags(0);
    const Rows doubled = {
        {0, 0, 1, 1, 2, 2}, {0, 0, 1, 1, 2, 2}, {16, 16, 17, 17, 18, 18}, {16, 16, 17, 17, 18, 18}};
    // The doubled pixels are combined with the canvas below them instead of covering it, so the
    // expected rows depend on both.
    EXPECT_EQ(screen_rows(), and_with_canvas(doubled));
}

} // namespace
