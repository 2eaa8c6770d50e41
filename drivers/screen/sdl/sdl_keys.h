// SDL keyboard input as BIOS keys: key presses that type no text become
// key codes here; typed text comes from SDL's text input as code page 437.
#pragma once
#include <SDL.h>
#include <cstdint>

// The BIOS code of a key press with the modifiers held, or 0 when the key
// types text (its characters arrive as text input) or has no code.
uint16_t sdl_key_code(SDL_Scancode scancode, uint16_t modifiers);
// The BIOS shift flags for SDL's modifier state.
uint8_t sdl_shift_flags(uint16_t modifiers);
