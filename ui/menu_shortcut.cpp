// Alt+letter and Alt+digit shortcuts of the menu entries.
#include <cstring>

#include "platform/bios_keyboard.h"
#include "screen/keys.h"
#include "ui/menu.h"
#include "ui/menu_static.h"

namespace {

// The first entry, in bar order, whose first shortcut marker is followed by
// the character; its state marker is not consulted.
bool run_shortcut(char character) {
    for (uint16_t m = 0; m < menu_bar.count; ++m) {
        Menu& menu = *menu_bar.menus[m];
        for (uint16_t i = 0; i < menu.count; ++i) {
            const MenuEntry& entry = menu.entries[i];
            const char* marker = static_cast<const char*>(
                std::memchr(entry.text, shortcut_marker, strnlen(entry.text, menu_text_size)));
            if (marker == nullptr || marker[1] != character) continue;
            if (entry.handler != nullptr) entry.handler(i, 0);
            return true;
        }
    }
    return false;
}

struct CtrlShortcut {
    char letter;
    Menu* menu;
    uint16_t entry;
};

const CtrlShortcut ctrl_shortcuts[] = {
    {'N', &file_menu, file_new},   {'O', &file_menu, file_open},  {'S', &file_menu, file_save},
    {'P', &file_menu, file_print}, {'Q', &file_menu, file_quit},  {'X', &edit_menu, edit_cut},
    {'C', &edit_menu, edit_copy},  {'V', &edit_menu, edit_paste},
};

// A Ctrl+letter key is the letter's number in the alphabet.
constexpr uint16_t ctrl_code(char letter) { return static_cast<uint16_t>(letter - 'A' + 1); }

} // namespace

void ctrl_shortcut() {
    if (!bios_key_waiting()) return;
    const uint16_t character = bios_key_peek() & 0xFF;
    for (const CtrlShortcut& shortcut : ctrl_shortcuts) {
        if (character != ctrl_code(shortcut.letter)) continue;
        read_key();
        if (shortcut.entry >= shortcut.menu->count) return;
        const MenuEntry& entry = shortcut.menu->entries[shortcut.entry];
        if (entry.handler != nullptr) entry.handler(shortcut.entry, 0);
        return;
    }
}

void menu_shortcut() {
    if (!bios_key_waiting()) return;
    if ((bios_key_peek() & 0xFF) != 0) return;
    const char character = alt_key_character(read_key());
    if (character != '\0') run_shortcut(character);
}
