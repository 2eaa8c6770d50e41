// Text entry with the fixture fonts: the press, typed keys, Backspace,
// Enter, alignment and the limits of the canvas.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/paint/dialog_script.h"
#include "tests/paint/text_fixture.h"

namespace {

constexpr uint16_t key_word_left = 0x4B00;
constexpr uint16_t key_word_f1 = 0x3B00;
constexpr uint16_t key_word_alt_a = 0x1E00;

class TextEntryTest : public TextToolTest {
protected:
    void SetUp() override {
        TextToolTest::SetUp();
        use_fonts({make_font(small_font())});
        clear(0);
    }
    static int caret_x() { return text_state.at.x + line_width() + 1; }
    static int line_width() {
        return static_cast<int>(text_width(text_state.line, text_state.length, text_state.font));
    }
};

TEST_F(TextEntryTest, TypedCharactersAreDrawnAfterThePressWithTheCaretBehind) {
    press_at(200, 100);
    ASSERT_NE(text_state.active, 0);
    type("ab");
    EXPECT_EQ(std::string(text_state.line, text_state.length), "ab");
    // 'a' is "#." ".#" "##", then spacing 1, then 'b' from x 203.
    EXPECT_EQ(pixel(200, 100), text_colour);
    EXPECT_EQ(pixel(201, 101), text_colour);
    EXPECT_EQ(pixel(203, 102), text_colour);
    EXPECT_EQ(pixel(201, 100), 0);
    // The caret: the XOR line one pixel after the line, as high as the font and one more.
    EXPECT_TRUE(text_state.caret_shown);
    EXPECT_EQ(count(caret_x(), 100, caret_x(), 103, 0xFF), 4);
    EXPECT_NE(app_state.canvas_newer, 0);
}

TEST_F(TextEntryTest, EndingEntryLeavesTheLineWithoutItsCaret) {
    press_at(200, 100);
    type("ab");
    const int caret = caret_x();
    end_text();
    EXPECT_EQ(text_state.active, 0);
    EXPECT_EQ(text_state.length, 0);
    EXPECT_EQ(pixel(203, 102), text_colour);
    EXPECT_EQ(count(caret, 100, caret, 103, 0), 4);
    EXPECT_EQ(text_state.saved_image, nullptr);
}

TEST_F(TextEntryTest, EntryEndedWithThePictureClosedShowsTheCaretOfTheNextEntry) {
    press_at(200, 100);
    app_state.picture_open = 0;
    end_text();
    app_state.picture_open = 0xFF;
    clear(0);
    press_at(300, 200);
    EXPECT_EQ(count(caret_x(), 200, caret_x(), 203, 0xFF), 4);
}

TEST_F(TextEntryTest, BackspaceRestoresTheScreenUnderTheRemovedCharacter) {
    press_at(200, 100);
    type("a");
    const std::vector<uint8_t> after_a = screen_copy();
    type("b");
    ASSERT_NE(screen_copy(), after_a);
    type_keys({key_word_backspace});
    EXPECT_EQ(std::string(text_state.line, text_state.length), "a");
    EXPECT_EQ(screen_copy(), after_a);
}

TEST_F(TextEntryTest, BackspaceOnAnEmptyLineChangesNothingAndKeepsTheCaret) {
    press_at(200, 100);
    const std::vector<uint8_t> before = screen_copy();
    ASSERT_TRUE(text_state.caret_shown);
    type_keys({key_word_backspace});
    EXPECT_EQ(text_state.length, 0);
    EXPECT_TRUE(text_state.caret_shown);
    EXPECT_EQ(screen_copy(), before);
    EXPECT_FALSE(bios_key_waiting());
}

TEST_F(TextEntryTest, ArrowAndFunctionKeysAreSwallowedButAltLettersWait) {
    press_at(200, 100);
    type("a");
    const std::vector<uint8_t> before = screen_copy();
    type_keys({key_word_left, key_word_f1});
    EXPECT_FALSE(bios_key_waiting());
    EXPECT_EQ(std::string(text_state.line, text_state.length), "a");
    EXPECT_EQ(screen_copy(), before);

    bios_key_push(key_word_alt_a);
    EXPECT_TRUE(alt_shortcut_waiting());
    text_entry_pass();
    ASSERT_TRUE(bios_key_waiting());
    EXPECT_EQ(bios_key_peek(), key_word_alt_a);
    EXPECT_EQ(text_state.active, 0xFF);
}

TEST_F(TextEntryTest, ACharacterWithoutAGlyphIsNotAdded) {
    press_at(200, 100);
    type("a");
    const std::vector<uint8_t> before = screen_copy();
    type("z");
    EXPECT_EQ(std::string(text_state.line, text_state.length), "a");
    EXPECT_EQ(screen_copy(), before);
}

TEST_F(TextEntryTest, EnterStartsTheNextLineBelowTheFirstPress) {
    press_at(200, 100);
    type("ab");
    type_keys({key_word_enter});
    EXPECT_NE(text_state.active, 0);
    EXPECT_EQ(text_state.at.x, 200);
    EXPECT_EQ(text_state.at.y, 103);
    EXPECT_EQ(text_state.length, 0);
    type("i");
    EXPECT_EQ(pixel(200, 103), text_colour);
    EXPECT_EQ(pixel(203, 102), text_colour); // the first line stays
}

TEST_F(TextEntryTest, EnterAtTheBottomOfTheCanvasBeepsAndEndsEntry) {
    // The line fits above the bottom edge (464); the next would reach it.
    press_at(200, 459);
    ASSERT_NE(text_state.active, 0);
    type("a");
    const int beeps_before = beeps();
    type_keys({key_word_enter});
    EXPECT_EQ(beeps(), beeps_before + 1);
    EXPECT_EQ(text_state.active, 0);
    EXPECT_EQ(pixel(200, 459), text_colour);
}

TEST_F(TextEntryTest, APressTooNearTheRightOrBottomEdgeBeeps) {
    for (const Point p : {Point{622, 100}, Point{300, 461}}) {
        SCOPED_TRACE(p.x);
        const int beeps_before = beeps();
        press_at(p.x, p.y);
        EXPECT_EQ(beeps(), beeps_before + 1);
        EXPECT_EQ(text_state.active, 0);
    }
}

TEST_F(TextEntryTest, ACharacterThatWouldLeaveTheCanvasIsRefused) {
    press_at(617, 100); // 617 + 'a' (3) is not below 624 - 1 with 'b' (4) after it
    type("a");
    ASSERT_EQ(text_state.length, 1);
    const std::vector<uint8_t> before = screen_copy();
    type("b");
    EXPECT_EQ(std::string(text_state.line, text_state.length), "a");
    EXPECT_EQ(text_state.at.x, 617);
    EXPECT_EQ(screen_copy(), before);
}

TEST_F(TextEntryTest, TheLineHoldsAtMost255Characters) {
    press_at(90, 100); // 'i' with its spacing is 2 pixels: 255 of them fit
    for (int i = 0; i < 260; ++i) type("i");
    EXPECT_EQ(text_state.length, font_line_limit);
    type_keys({key_word_backspace});
    EXPECT_EQ(text_state.length, font_line_limit - 1);
}

TEST_F(TextEntryTest, WithoutMemoryForTheSavedImageItBeepsAndDrawsNothing) {
    press_at(200, 100);
    dos_set_memory_budget(1);
    const int beeps_before = beeps();
    type("a");
    EXPECT_EQ(beeps(), beeps_before + 1);
    EXPECT_EQ(text_state.saved_image, nullptr);
    EXPECT_EQ(pixel(200, 100), 0);
    dos_set_memory_budget(0);
    type("b");
    EXPECT_EQ(pixel(200, 100), text_colour);
}

struct AlignCase {
    const char* name;
    uint16_t alignment;
};

class TextAlignmentTest : public TextEntryTest, public ::testing::WithParamInterface<AlignCase> {};

// Where the line stands against the press point as "ab" is typed and
// taken back again.
TEST_P(TextAlignmentTest, TheLineKeepsItsPlaceAgainstThePressPoint) {
    choose_alignment(GetParam().alignment, 0);
    press_at(300, 100);
    for (const char* typed : {"a", "ab", "a"}) {
        SCOPED_TRACE(typed);
        if (std::string(typed).size() > text_state.length)
            type(typed + text_state.length);
        else
            type_keys({key_word_backspace});
        ASSERT_EQ(std::string(text_state.line, text_state.length), typed);
        const int left = text_state.at.x, right = left + line_width();
        switch (GetParam().alignment) {
        case align_left:
            EXPECT_EQ(left, 300);
            break;
        case align_centre:
            EXPECT_LE(std::abs(left + right - 600), 2 * text_state.length);
            break;
        default:
            EXPECT_EQ(right, 300);
            break;
        }
        EXPECT_EQ(pixels_of(text_colour).front().x, left); // 'a' has ink in its first column
    }
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignmentTest,
                         ::testing::Values(AlignCase{"Left", align_left}, AlignCase{"Centre", align_centre},
                                           AlignCase{"Right", align_right}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
