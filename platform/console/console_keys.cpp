#include "platform/console/console_keys.h"

#include <curses.h>

#include "platform/console/cp437.h"

namespace {

struct KeyCodeMapping {
    int curses_code;
    uint16_t bios_code;
};

constexpr KeyCodeMapping extended_keys[] = {
    {KEY_UP, key_up},           {KEY_DOWN, key_down},   {KEY_LEFT, key_left},
    {KEY_RIGHT, key_right},     {KEY_HOME, key_home},   {KEY_END, key_end},
    {KEY_IC, key_insert},       {KEY_DC, key_delete},   {KEY_PPAGE, key_page_up},
    {KEY_NPAGE, key_page_down}, {KEY_ENTER, key_enter}, {KEY_BACKSPACE, key_backspace},
    {KEY_BTAB, key_tab},        {KEY_FIND, key_home},   {KEY_SELECT, key_end},
};

constexpr int function_key_count = 10;

} // namespace

uint16_t console_key_from_report(bool is_key_code, uint32_t code) {
    if (is_key_code) {
        const int curses_code = static_cast<int>(code);
        for (int n = 1; n <= function_key_count; ++n) {
            if (curses_code == KEY_F(n)) return static_cast<uint16_t>(key_f1 + (n - 1) * 0x100);
        }
        for (const KeyCodeMapping& mapping : extended_keys) {
            if (mapping.curses_code == curses_code) return mapping.bios_code;
        }
        return 0;
    }
    switch (code) {
    case '\r':
    case '\n':
        return key_enter;
    case 127:
    case 8:
        return key_backspace;
    default:
        break;
    }
    if (code < 32) return static_cast<uint16_t>(code);
    uint8_t character = 0;
    return cp437_from_unicode(static_cast<char32_t>(code), &character) ? character : 0;
}
