#include "files/row_packing.h"

#include <cstring>

void pack_row(const uint8_t* row, uint16_t width, uint8_t* packed) {
    std::memset(packed, 0, packed_row_bytes(width));
    for (uint16_t x = 0; x < width; ++x)
        if (row[x] != 0) packed[x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
}
