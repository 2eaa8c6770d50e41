// The keys of a focused edit field.
#include <cstring>

#include "ui/edit_field.h"

namespace {

constexpr uint16_t first_printable = 32;
constexpr uint16_t first_unprintable = 127;

// Removes the character at `at` (the rest, NUL included, moves left).
void remove_at(char* text, size_t length, size_t at) { std::memmove(text + at, text + at + 1, length - at); }

// The character a key inserts, 0 when none.
uint16_t inserted(const EditField& record, uint16_t key) {
    if (record.filter != nullptr)
        key = record.filter(key);
    else if (key < first_printable || key >= first_unprintable)
        key = 0;
    return key <= 0xFF ? key : 0;
}

} // namespace

void edit_field_key(EditField& record, uint16_t key) {
    char* text = record.text;
    const size_t n = std::strlen(text);
    size_t c = static_cast<size_t>(record.caret) < n ? static_cast<size_t>(record.caret) : n;
    switch (key) {
    case key_backspace:
        if (c > 0) remove_at(text, n, --c);
        break;
    case key_ctrl_x:
        c = 0;
        text[0] = '\0';
        break;
    case key_home:
        c = 0;
        break;
    case key_end:
        c = n;
        break;
    case key_left:
        if (c > 0) --c;
        break;
    case key_right:
        if (c < n) ++c;
        break;
    case key_delete:
        if (c < n) remove_at(text, n, c);
        break;
    default:
        if (const uint16_t character = inserted(record, key);
            character != 0 && n + 1 < static_cast<size_t>(record.capacity)) {
            std::memmove(text + c + 1, text + c, n - c + 1);
            text[c++] = static_cast<char>(character);
        }
        break;
    }
    record.caret = static_cast<int16_t>(c);
    draw_edit_field(record);
}
