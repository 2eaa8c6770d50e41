// The BIOS keyboard buffer (interrupt 16h) and shift flags. The loaded
// screen driver feeds it through the host services; the program reads it.
#pragma once
#include <cstdint>

// Shift-flag bits as the BIOS keeps them.
constexpr uint8_t shift_right = 0x01;
constexpr uint8_t shift_left = 0x02;
constexpr uint8_t shift_ctrl = 0x04;
constexpr uint8_t shift_alt = 0x08;

// A buffered key is the BIOS word: scan code in the high byte, character in
// the low byte. Extended keys have character 0.
bool bios_key_waiting();
// Next key without removing it; 0 when none.
uint16_t bios_key_peek();
// Removes and returns the next key, waiting for one if none is buffered.
uint16_t bios_key_read();
uint8_t bios_shift_flags();

// Driver side: appends a key; false (key dropped) when the buffer is full.
bool bios_key_push(uint16_t key);
void bios_set_shift_flags(uint8_t flags);
void bios_key_clear();
// Called while bios_key_read waits, so that the driver can collect input.
void bios_set_key_pump(void (*pump)());
