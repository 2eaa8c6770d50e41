#include "installer/line_editor.h"

#include "platform/console/console_keys.h"

namespace {

void type_character(LineEditor& editor, char character) {
    if (editor.cursor == editor.text.size()) {
        if (editor.text.size() >= editor.width) return;
        editor.text.push_back(character);
    } else if (editor.insert_mode) {
        if (editor.text.size() >= editor.width) return;
        editor.text.insert(editor.cursor, 1, character);
    } else {
        editor.text[editor.cursor] = character;
    }
    ++editor.cursor;
}

void erase_left(LineEditor& editor) {
    if (editor.cursor == 0) return;
    --editor.cursor;
    editor.text.erase(editor.cursor, 1);
}

} // namespace

LineEditor line_editor_start(size_t width, const std::string& initial) {
    LineEditor editor;
    editor.width = width;
    for (char c : initial) line_editor_key(editor, static_cast<unsigned char>(c));
    return editor;
}

bool line_editor_key(LineEditor& editor, uint16_t key) {
    if (key >= 32 && key <= 255) {
        type_character(editor, static_cast<char>(key));
        return false;
    }
    switch (key) {
    case key_enter:
        return true;
    case key_backspace:
        erase_left(editor);
        break;
    case key_delete:
        if (editor.cursor < editor.text.size()) editor.text.erase(editor.cursor, 1);
        break;
    case key_left:
        if (editor.cursor > 0) --editor.cursor;
        break;
    case key_right:
        if (editor.cursor < editor.text.size()) ++editor.cursor;
        break;
    case key_home:
        editor.cursor = 0;
        break;
    case key_end:
        editor.cursor = editor.text.size();
        break;
    case key_escape:
        editor.text.clear();
        editor.cursor = 0;
        break;
    case key_insert:
        editor.insert_mode = !editor.insert_mode;
        break;
    default:
        break;
    }
    return false;
}
