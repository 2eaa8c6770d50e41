// Format modules are stored scrambled in their "IFMT" entries: object byte
// i XOR key byte i mod 8. The resource builder scrambles with it and the
// program unscrambles with the same call.
#pragma once
#include <cstdint>

void format_scramble(uint8_t* object, uint32_t size);
