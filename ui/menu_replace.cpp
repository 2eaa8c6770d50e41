#include "ui/menu_replace.h"

#include <cstring>

#include "ui/menu_static.h"

namespace {

constexpr uint16_t title_offset = 8;
constexpr uint16_t entries_offset = 21;
constexpr uint16_t entry_size = 22;
constexpr uint16_t record_text_field = 14;

// Copies the text of a field of the record into out (size bytes with the
// NUL), stopping at the field's NUL, its end or the record's end.
void copy_field(char* out, int size, const uint8_t* field, uint16_t available) {
    const int limit = available < record_text_field ? available : record_text_field;
    int n = 0;
    while (n < size - 1 && n < limit && field[n] != 0) {
        out[n] = static_cast<char>(field[n]);
        ++n;
    }
    out[n] = '\0';
}

} // namespace

void replace_menu_texts(uint32_t id, const uint8_t* record, uint16_t length) {
    if (id >= static_menu_count || record == nullptr || length <= title_offset) return;
    Menu& menu = *static_menus[id];
    copy_field(menu.title, menu_title_size, record + title_offset,
               static_cast<uint16_t>(length - title_offset));
    for (uint16_t i = 0; i < menu.count; ++i) {
        const uint32_t at = entries_offset + uint32_t{entry_size} * i;
        if (at >= length) break;
        copy_field(menu.entries[i].text, menu_text_size, record + at, static_cast<uint16_t>(length - at));
    }
}
