// The Fonts and Text menus of the text tool: families, sizes, alignment
// and loading the chosen font.
#include <gtest/gtest.h>

#include "tests/paint/dialog_script.h"
#include "tests/paint/text_fixture.h"

namespace {

class TextMenuTest : public TextToolTest {
protected:
    static char size_marker(uint16_t point_size) {
        for (uint16_t i = 0; i < point_size_count; ++i)
            if (point_sizes[i] == point_size) return text_menu.entries[text_menu_first_size + i].text[0];
        return '?';
    }
    static uint16_t current_point_size() { return point_sizes[text_state.size]; }
    static uint16_t size_entry(uint16_t point_size) {
        for (uint16_t i = 0; i < point_size_count; ++i)
            if (point_sizes[i] == point_size) return static_cast<uint16_t>(text_menu_first_size + i);
        return 0;
    }
};

TEST_F(TextMenuTest, EachFamilyIsOneEntryNamedByItsFirstFont) {
    ArtFont second = small_font(7, 8);
    second.name = "Twelve chars";
    use_fonts({make_font(small_font(3, 10)), make_font(second), make_font(small_font(3, 6))});
    ASSERT_EQ(fonts_menu.count, 2);
    EXPECT_EQ(std::string(fonts_menu.entries[0].text), std::string(1, marker_checked) + "Small       ");
    EXPECT_STREQ(fonts_menu.entries[1].text, " Twelve char ");
    EXPECT_EQ(font_table.count, 3);
}

TEST_F(TextMenuTest, ANewPictureTakesTheFirstFamilyInItsSmallestSize) {
    use_fonts({make_font(small_font(1, 10)), make_font(small_font(1, 6)), make_font(small_font(2, 7))});
    EXPECT_EQ(current_point_size(), 6);
    EXPECT_EQ(text_state.chosen, 1);
    EXPECT_EQ(text_state.loaded, 1);
    EXPECT_EQ(size_marker(6), marker_checked);
    EXPECT_EQ(size_marker(10), marker_enabled);
    EXPECT_EQ(size_marker(7), marker_disabled);
}

TEST_F(TextMenuTest, AFamilyWithoutTheCurrentSizeTakesTheSizeOfItsFirstFont) {
    use_fonts({make_font(small_font(1, 6)), make_font(small_font(1, 10)), make_font(small_font(2, 12)),
               make_font(small_font(2, 8))});
    choose_size(size_entry(10), 0);
    ASSERT_EQ(current_point_size(), 10);
    ASSERT_EQ(text_state.chosen, 1);
    choose_family(1, 0);
    EXPECT_EQ(current_point_size(), 12); // the family's first font, not its smallest
    EXPECT_EQ(text_state.chosen, 2);
    EXPECT_EQ(text_state.loaded, 2);
    EXPECT_EQ(fonts_menu.entries[0].text[0], marker_enabled);
    EXPECT_EQ(fonts_menu.entries[1].text[0], marker_checked);
    EXPECT_EQ(size_marker(12), marker_checked);
    EXPECT_EQ(size_marker(8), marker_enabled);
    EXPECT_EQ(size_marker(6), marker_disabled);
    EXPECT_EQ(size_marker(10), marker_disabled);
}

TEST_F(TextMenuTest, ChoosingAnAlignmentMovesTheCheckAndEndsEntry) {
    use_fonts({make_font(small_font())});
    press_at(200, 100);
    ASSERT_NE(text_state.active, 0);
    choose_alignment(align_right, 0);
    EXPECT_EQ(text_state.active, 0);
    EXPECT_EQ(text_state.alignment, align_right);
    EXPECT_EQ(text_menu.entries[text_left].text[0], marker_enabled);
    EXPECT_EQ(text_menu.entries[text_right].text[0], marker_checked);
}

TEST_F(TextMenuTest, WithoutAPictureTheMenusDoNothing) {
    use_fonts({make_font(small_font(1, 6)), make_font(small_font(2, 8))});
    app_state.picture_open = 0;
    choose_family(1, 0);
    choose_alignment(align_centre, 0);
    EXPECT_EQ(text_state.family, 0);
    EXPECT_EQ(text_state.alignment, align_left);
}

TEST_F(TextMenuTest, AFontThatCannotBeLoadedStopsThePressWithAMessage) {
    std::vector<uint8_t> damaged = make_font(small_font(2, 8));
    damaged.pop_back(); // the bitmap is cut short
    use_fonts({make_font(small_font(1, 6)), damaged});
    choose_family(1, 0);
    EXPECT_EQ(text_state.loaded, -1);
    press_at(200, 100, DialogScript().snap().key(key_word_enter).idle().frames());
    EXPECT_EQ(text_state.active, 0);
    ASSERT_EQ(screen_snaps().size(), 1u);
    bool shown = false;
    for (int y = 0; y + 8 <= 480 && !shown; ++y)
        for (int x = 0; x + 8 <= 640 && !shown; ++x)
            shown = shows_text(screen_snaps()[0], x, y, "Can't load font", 0, 192);
    EXPECT_TRUE(shown);
}

TEST_F(TextMenuTest, WithoutFontsThePressDoesNothing) {
    use_fonts({});
    press_at(200, 100);
    EXPECT_EQ(text_state.active, 0);
    EXPECT_EQ(beeps(), 0);
}

} // namespace
