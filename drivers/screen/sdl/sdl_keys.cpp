#include "drivers/screen/sdl/sdl_keys.h"

#include "drivers/screen/common/bios_keys.h"

namespace {

struct KeyPair {
    SDL_Scancode scancode;
    uint16_t plain;
    uint16_t with_ctrl; // 0: same as plain
};

const KeyPair special_keys[] = {
    {SDL_SCANCODE_RETURN, bios_key::enter, 0},
    {SDL_SCANCODE_KP_ENTER, bios_key::enter, 0},
    {SDL_SCANCODE_ESCAPE, bios_key::escape, 0},
    {SDL_SCANCODE_BACKSPACE, bios_key::backspace, 0},
    {SDL_SCANCODE_TAB, bios_key::tab, 0},
    {SDL_SCANCODE_UP, bios_key::up, bios_key::ctrl_up},
    {SDL_SCANCODE_DOWN, bios_key::down, bios_key::ctrl_down},
    {SDL_SCANCODE_LEFT, bios_key::left, bios_key::ctrl_left},
    {SDL_SCANCODE_RIGHT, bios_key::right, bios_key::ctrl_right},
    {SDL_SCANCODE_HOME, bios_key::home, bios_key::ctrl_home},
    {SDL_SCANCODE_END, bios_key::end, bios_key::ctrl_end},
    {SDL_SCANCODE_PAGEUP, bios_key::page_up, bios_key::ctrl_page_up},
    {SDL_SCANCODE_PAGEDOWN, bios_key::page_down, bios_key::ctrl_page_down},
    {SDL_SCANCODE_INSERT, bios_key::insert, 0},
    {SDL_SCANCODE_DELETE, bios_key::del, 0},
};

// The letter or digit of a scancode; 0 for other keys.
char letter_or_digit(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<char>('A' + (scancode - SDL_SCANCODE_A));
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<char>('1' + (scancode - SDL_SCANCODE_1));
    if (scancode == SDL_SCANCODE_0) return '0';
    return '\0';
}

} // namespace

uint16_t sdl_key_code(SDL_Scancode scancode, uint16_t modifiers) {
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    const bool alt = (modifiers & KMOD_ALT) != 0;
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10)
        return static_cast<uint16_t>(bios_key::f1 + (scancode - SDL_SCANCODE_F1) * 0x100);
    for (const KeyPair& key : special_keys)
        if (key.scancode == scancode) return ctrl && key.with_ctrl != 0 ? key.with_ctrl : key.plain;
    const char c = letter_or_digit(scancode);
    if (alt) return bios_alt_key(c);
    if (ctrl) return bios_ctrl_key(c);
    return 0;
}

uint8_t sdl_shift_flags(uint16_t modifiers) {
    uint8_t flags = 0;
    if ((modifiers & KMOD_RSHIFT) != 0) flags |= 0x01;
    if ((modifiers & KMOD_LSHIFT) != 0) flags |= 0x02;
    if ((modifiers & KMOD_CTRL) != 0) flags |= 0x04;
    if ((modifiers & KMOD_ALT) != 0) flags |= 0x08;
    return flags;
}
