#include "drivers/screen/common/bios_keys.h"

namespace {

// Scan codes of the letters A to Z.
const uint8_t letter_scan_codes[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                       0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                       0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

uint16_t bios_alt_key(char c) {
    c = upper(c);
    if (c >= 'A' && c <= 'Z') return static_cast<uint16_t>(letter_scan_codes[c - 'A'] << 8);
    if (c == '0') return 0x8100;
    if (c >= '1' && c <= '9') return static_cast<uint16_t>((0x78 + (c - '1')) << 8);
    return 0;
}

uint16_t bios_ctrl_key(char c) {
    c = upper(c);
    return c >= 'A' && c <= 'Z' ? static_cast<uint16_t>(c - 'A' + 1) : 0;
}
