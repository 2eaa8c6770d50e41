// Edit fields: drawing, the caret, the editing keys and the filters.
#include <cstring>
#include <string>
#include <vector>

#include "tests/ui/ui_fixture.h"
#include "ui/edit_field.h"
#include "ui/key_filters.h"
#include "ui/window.h"

namespace {

using EditFieldTest = UiTest;

struct KeyCase {
    const char* name;
    int16_t capacity;
    const char* text;
    int16_t caret;
    KeyFilter filter;
    std::vector<uint16_t> keys;
    const char* result;
    int16_t result_caret;
};

TEST_F(EditFieldTest, KeysEditTheTextAtTheCaret) {
    start();
    const KeyCase cases[] = {
        {"capacity 5 takes four", 5, "", 0, nullptr, {'a', 'b', 'c', 'd', 'e'}, "abcd", 4},
        {"insert in the middle", 8, "acd", 1, nullptr, {'b'}, "abcd", 2},
        {"backspace at the end", 8, "abcd", 4, nullptr, {key_backspace}, "abc", 3},
        {"backspace at 0", 8, "abcd", 0, nullptr, {key_backspace}, "abcd", 0},
        {"backspace inside", 8, "abcd", 2, nullptr, {key_backspace}, "acd", 1},
        {"delete inside", 8, "abcd", 1, nullptr, {key_delete}, "acd", 1},
        {"delete at the end", 8, "abcd", 4, nullptr, {key_delete}, "abcd", 4},
        {"home", 8, "abcd", 3, nullptr, {key_home}, "abcd", 0},
        {"end", 8, "abcd", 1, nullptr, {key_end}, "abcd", 4},
        {"left stops at 0", 8, "ab", 1, nullptr, {key_left, key_left}, "ab", 0},
        {"right stops at the end", 8, "ab", 1, nullptr, {key_right, key_right}, "ab", 2},
        {"ctrl+x empties", 8, "abcd", 2, nullptr, {key_ctrl_x}, "", 0},
        {"control and high keys dropped", 8, "", 0, nullptr, {key_enter, 127, 200, 0x4800}, "", 0},
        {"file name: upper case", 13, "", 0, file_name_filter, {'a', 'z', '.', '7', 'Q'}, "AZ.7Q", 5},
        {"file name: refused", 13, "", 0, file_name_filter, {'*', '?', ' ', '\\', ':'}, "", 0},
        {"digits", 6, "", 0, digits_filter, {'1', '.', 'x', '9', '-'}, "19", 2},
        {"decimal", 6, "", 0, decimal_filter, {'1', '.', 'x', '5'}, "1.5", 3},
        {"filter after the keys", 6, "12", 2, digits_filter, {key_backspace, key_home, '3'}, "31", 1},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        char text[16] = {};
        std::strcpy(text, c.text);
        EditField field{};
        add_edit_field(desktop_window, field, 40, 40, c.capacity, text, c.filter, control_enabled);
        field.caret = c.caret;
        field.focus = 1;
        for (uint16_t key : c.keys) edit_field_key(field, key);
        EXPECT_STREQ(text, c.result);
        EXPECT_EQ(field.caret, c.result_caret);
        EXPECT_EQ(text[c.capacity - 1], '\0');
    }
}

TEST_F(EditFieldTest, TheFieldAndItsCaretAsDrawn) {
    start();
    char text[8] = "12.5";
    EditField field{};
    add_edit_field(desktop_window, field, 100, 100, 8, text, decimal_filter, control_enabled);
    EXPECT_EQ(field.frame.left, 97);
    EXPECT_EQ(field.frame.top, 97);
    EXPECT_EQ(field.frame.right, 100 + 64 + 2);
    EXPECT_EQ(field.frame.bottom, 110);
    Picture s = screen();
    EXPECT_EQ(s.at(97, 97), black);
    EXPECT_EQ(s.at(166, 110), black);
    EXPECT_EQ(s.at(98, 98), white);
    EXPECT_TRUE(crop(s, 100, 100, 131, 107) == text_picture("12.5", black, white));
    EXPECT_EQ(s.at(97 + 2, 103), white); // no focus: no caret

    field.focus = 1;
    field.caret = 2;
    draw_edit_field(field);
    s = screen();
    const int x = 97 + 16 + 2;
    for (int y = 99; y <= 108; ++y) EXPECT_EQ(s.at(x, y), black) << y;
    EXPECT_EQ(s.at(x, 98), white);
    EXPECT_EQ(s.at(x, 109), white);

    field.enabled = control_shown_disabled; // focused but disabled: no caret
    draw_edit_field(field);
    EXPECT_EQ(screen().at(x, 99), white);
}

} // namespace
