// Desk > Save screen and its key, Alt+1: the whole screen written as a
// picture file of the configuration's screen-capture type.
#pragma once
#include <cstdint>

constexpr uint16_t save_screen_key = 0x7800; // Alt+1

// Chooses a name in the support folder (the capture type replaces a typed
// extension), asks "Overwrite existing file?" when that file exists, then
// writes the screen as it is once the selector has closed: 8 bits a
// pixel with the working palette. A capture asked for while one runs (the
// key inside its own selector) is ignored.
void save_screen();

// The key hook that start-up installs: Alt+1 runs save_screen and is
// consumed (0); every other key comes back unchanged.
uint16_t screen_capture_key(uint16_t key);
