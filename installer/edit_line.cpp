#include "installer/edit_line.h"

#include "installer/line_editor.h"
#include "platform/console/console.h"

namespace {

// BIOS scan lines of the two cursor shapes.
constexpr uint8_t underline_first = 5, underline_last = 6;
constexpr uint8_t insert_first = 3, insert_last = 7;

void show(const LineEditor& editor, int row, int column) {
    console_set_cursor(row, column);
    console_write(editor.text.c_str(), attribute_normal);
    console_fill('_', attribute_normal, static_cast<int>(editor.width - editor.text.size()));
    console_set_cursor(row, column + static_cast<int>(editor.cursor));
    if (editor.insert_mode)
        console_set_cursor_shape(insert_first, insert_last);
    else
        console_set_cursor_shape(underline_first, underline_last);
}

} // namespace

size_t edit_line(size_t width, const std::string& initial, std::string* result) {
    int row = 0;
    int column = 0;
    console_cursor_position(&row, &column);
    LineEditor editor = line_editor_start(width, initial);
    show(editor, row, column);
    while (!line_editor_key(editor, console_read_key())) show(editor, row, column);
    console_set_cursor_shape(underline_first, underline_last);
    *result = editor.text;
    return result->size();
}
