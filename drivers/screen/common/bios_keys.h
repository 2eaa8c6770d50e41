// BIOS key codes as the program reads them: a character code, or for an
// extended key its scan code times 256.
#pragma once
#include <cstdint>

namespace bios_key {
constexpr uint16_t backspace = 8, tab = 9, enter = 13, escape = 27;
constexpr uint16_t f1 = 0x3B00; // F1 to F10 are 0x3B00 to 0x4400
constexpr uint16_t home = 0x4700, up = 0x4800, page_up = 0x4900, left = 0x4B00;
constexpr uint16_t right = 0x4D00, end = 0x4F00, down = 0x5000, page_down = 0x5100;
constexpr uint16_t insert = 0x5200, del = 0x5300;
constexpr uint16_t ctrl_left = 0x7300, ctrl_right = 0x7400, ctrl_end = 0x7500;
constexpr uint16_t ctrl_page_down = 0x7600, ctrl_home = 0x7700, ctrl_page_up = 0x8400;
constexpr uint16_t ctrl_up = 0x8D00, ctrl_down = 0x9100;
constexpr uint16_t alt_q = 0x1000;
} // namespace bios_key

// Alt with a letter (either case) or a digit; 0 for any other character.
uint16_t bios_alt_key(char c);
// Ctrl with a letter: the control character 1 to 26; 0 otherwise.
uint16_t bios_ctrl_key(char c);
