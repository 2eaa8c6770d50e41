// The program's 32 x 32 message emblem, a one-bit icon.
#pragma once
#include <cstdint>

extern const uint8_t* const message_emblem;
