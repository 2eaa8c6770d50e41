// BIOS key codes: a character code, or the scan code times 256 for an
// extended key. The mapping from the terminal library's key reports is a
// pure function so that it can be tested without a terminal.
#pragma once
#include <cstdint>

constexpr uint16_t key_enter = 13;
constexpr uint16_t key_escape = 27;
constexpr uint16_t key_backspace = 8;
constexpr uint16_t key_tab = 9;
constexpr uint16_t key_f1 = 0x3B00;
constexpr uint16_t key_f2 = 0x3C00;
constexpr uint16_t key_f3 = 0x3D00;
constexpr uint16_t key_f4 = 0x3E00;
constexpr uint16_t key_f5 = 0x3F00;
constexpr uint16_t key_f6 = 0x4000;
constexpr uint16_t key_f7 = 0x4100;
constexpr uint16_t key_f8 = 0x4200;
constexpr uint16_t key_f9 = 0x4300;
constexpr uint16_t key_f10 = 0x4400;
constexpr uint16_t key_home = 0x4700;
constexpr uint16_t key_up = 0x4800;
constexpr uint16_t key_page_up = 0x4900;
constexpr uint16_t key_left = 0x4B00;
constexpr uint16_t key_right = 0x4D00;
constexpr uint16_t key_end = 0x4F00;
constexpr uint16_t key_down = 0x5000;
constexpr uint16_t key_page_down = 0x5100;
constexpr uint16_t key_insert = 0x5200;
constexpr uint16_t key_delete = 0x5300;

// A report of the wide-character key read: is_key_code tells a function-key
// code (KEY_*) from a character. Returns 0 for reports that are no BIOS key
// (a resize, an unknown key, a character outside code page 437).
uint16_t console_key_from_report(bool is_key_code, uint32_t code);
