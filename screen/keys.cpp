#include "screen/keys.h"

#include "platform/bios_keyboard.h"
#include "platform/termination_signal.h"

namespace {

KeyHook key_hook = nullptr;

} // namespace

const AltKey alt_key_table[37] = {
    {0x1000, 'Q'}, {0x1100, 'W'}, {0x1200, 'E'}, {0x1300, 'R'}, {0x1400, 'T'}, {0x1500, 'Y'}, {0x1600, 'U'},
    {0x1700, 'I'}, {0x1800, 'O'}, {0x1900, 'P'}, {0x1E00, 'A'}, {0x1F00, 'S'}, {0x2000, 'D'}, {0x2100, 'F'},
    {0x2200, 'G'}, {0x2300, 'H'}, {0x2400, 'J'}, {0x2500, 'K'}, {0x2600, 'L'}, {0x2C00, 'Z'}, {0x2D00, 'X'},
    {0x2E00, 'C'}, {0x2F00, 'V'}, {0x3000, 'B'}, {0x3100, 'N'}, {0x3200, 'M'}, {0x7800, '1'}, {0x7900, '2'},
    {0x7A00, '3'}, {0x7B00, '4'}, {0x7C00, '5'}, {0x7D00, '6'}, {0x7E00, '7'}, {0x7F00, '8'}, {0x8000, '9'},
    {0x8100, '0'}, {-1, '\0'},
};

uint16_t read_key() {
    const uint16_t word = bios_key_read();
    const uint8_t character = static_cast<uint8_t>(word);
    const uint16_t code = character != 0 ? character : static_cast<uint16_t>(word & 0xFF00);
    return key_hook != nullptr ? key_hook(code) : code;
}

void set_key_hook(KeyHook hook) { key_hook = hook; }

bool operation_stopped() {
    if (termination_signal() != 0) return true;
    return bios_key_waiting() && read_key() == key_escape;
}

char alt_key_character(uint16_t code) {
    for (const AltKey* k = alt_key_table; k->code != -1; ++k)
        if (k->code == code) return k->character;
    return '\0';
}
