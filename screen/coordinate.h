// Screen coordinates as the driver takes them: 16-bit values, worked out
// in int.
#pragma once
#include <cstdint>

// base + offset as a screen coordinate.
inline int16_t at(int base, int offset = 0) { return static_cast<int16_t>(base + offset); }
