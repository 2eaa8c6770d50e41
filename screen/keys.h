// Keys from the BIOS keyboard as the program reads them, with the
// optional key hook, and the table of Alt combinations.
#pragma once
#include <cstdint>

constexpr uint16_t key_escape = 27;

// Receives a key code and returns the code to use (0: consumed).
using KeyHook = uint16_t (*)(uint16_t key);

// Takes one key, waiting if none is buffered: a character code, or for an
// extended key (character 0) its scan code times 256; then the key hook's
// result. Callers first test whether a key is waiting.
uint16_t read_key();
void set_key_hook(KeyHook hook);
// The stop test of a long operation: true when the program has been asked
// to end (platform/termination_signal.h), or when a key is waiting and it
// is Esc (the key is read either way).
bool operation_stopped();

struct AltKey {
    int32_t code; // -1 ends the table
    char character;
};
// The letters and digits of Alt combinations (36 pairs, then -1).
extern const AltKey alt_key_table[37];
// The letter or digit of an Alt combination's key code, or '\0' for any
// other key.
char alt_key_character(uint16_t code);
