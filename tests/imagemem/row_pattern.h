// Row contents that differ between rows and along each row, so that a
// misplaced, shifted or truncated row shows.
#pragma once
#include <cstdint>
#include <vector>

inline std::vector<uint8_t> row_pattern(uint16_t width, int32_t y) {
    std::vector<uint8_t> row(width);
    for (uint32_t x = 0; x < width; ++x)
        row[x] = static_cast<uint8_t>(x * 7 + static_cast<uint32_t>(y) * 13 + 1);
    return row;
}
