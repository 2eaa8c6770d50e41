// Alt+letter and Alt+digit shortcuts of the menu entries.
#include <cstring>

#include "platform/bios_keyboard.h"
#include "screen/keys.h"
#include "ui/menu.h"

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

} // namespace

void menu_shortcut() {
    if (!bios_key_waiting()) return;
    if ((bios_key_peek() & 0xFF) != 0) return;
    const char character = alt_key_character(read_key());
    if (character != '\0') run_shortcut(character);
}
