#include "installer/line_editor.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/console/console_keys.h"

namespace {

struct EditCase {
    const char* what;
    size_t width;
    const char* initial;
    std::vector<uint16_t> keys;
    const char* text;
    size_t cursor;
};

TEST(LineEditor, KeysEditTheTextAsDescribed) {
    const EditCase cases[] = {
        {"initial text typed in, cursor at its end", 5, "640", {}, "640", 3},
        {"typing at the end appends up to the width", 5, "640", {'4', '0', '0', '0'}, "64040", 5},
        {"initial text longer than the width is cut", 3, "ABCDE", {}, "ABC", 3},
        {"Esc erases the whole text", 5, "640", {key_escape, '4', '0'}, "40", 2},
        {"inside the text a character replaces", 5, "640", {key_home, '8'}, "840", 1},
        {"insert mode inserts", 5, "640", {key_home, key_insert, '1'}, "1640", 1},
        {"insert mode stops at the width", 4, "6400", {key_home, key_insert, '1'}, "6400", 0},
        {"Ins twice is overwrite again", 5, "640", {key_home, key_insert, key_insert, '9'}, "940", 1},
        {"Backspace at the end removes the last", 5, "640", {key_backspace}, "64", 2},
        {"Backspace inside removes left of the cursor", 5, "640", {key_left, key_backspace}, "60", 1},
        {"Backspace at the start does nothing", 5, "640", {key_home, key_backspace}, "640", 0},
        {"Del removes under the cursor", 5, "640", {key_home, key_delete}, "40", 0},
        {"Del at the end does nothing", 5, "640", {key_delete}, "640", 3},
        {"Right stops at the end", 5, "64", {key_home, key_right, key_right, key_right}, "64", 2},
        {"Left stops at the start", 5, "64", {key_left, key_left, key_left}, "64", 0},
        {"End returns to the end", 5, "640", {key_home, key_end, '1'}, "6401", 4},
        {"characters above 127 are typed", 3, "", {0x80, 255}, "\x80\xFF", 2},
        {"control characters and F-keys are ignored", 5, "", {1, key_f1, 'a'}, "a", 1},
    };
    for (const EditCase& c : cases) {
        LineEditor editor = line_editor_start(c.width, c.initial);
        for (uint16_t key : c.keys) EXPECT_FALSE(line_editor_key(editor, key)) << c.what;
        EXPECT_EQ(editor.text, c.text) << c.what;
        EXPECT_EQ(editor.cursor, c.cursor) << c.what;
    }
}

TEST(LineEditor, EnterEndsTheEditAndInsTogglesInsertMode) {
    LineEditor editor = line_editor_start(5, "");
    EXPECT_FALSE(editor.insert_mode);
    line_editor_key(editor, key_insert);
    EXPECT_TRUE(editor.insert_mode);
    EXPECT_TRUE(line_editor_key(editor, key_enter));
}

} // namespace
