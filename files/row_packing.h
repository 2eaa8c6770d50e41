// One-bit rows: eight pixels of one byte each packed into a byte, the
// leftmost in bit 7, the bit set for a nonzero index. Saving 1-bit
// pictures and printing them share this packing.
#pragma once
#include <cstdint>

constexpr uint16_t packed_row_bytes(uint16_t width) { return static_cast<uint16_t>((width + 7u) / 8u); }

// Writes packed_row_bytes(width) bytes; the bits past the last pixel are 0.
void pack_row(const uint8_t* row, uint16_t width, uint8_t* packed);
