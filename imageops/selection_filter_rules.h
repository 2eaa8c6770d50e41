// The per-component rules of Sharpen and Soften: a component of a pixel
// and those of its left and right neighbours give the new component.
#pragma once
#include <cstdint>

// Which neighbours a pixel has in its row.
enum class RowPlace : uint8_t {
    inner, // both
    first, // the right one only; `left` is not read
    last,  // the left one only; `right` is not read
};

using ComponentRule = uint8_t (*)(uint8_t left, uint8_t centre, uint8_t right, RowPlace place);

// P + (P - L) / 2 + (P - Q) / 2 inside the row (quotients truncated toward
// zero), 2P - Q at its start and 2P - L at its end, clamped to 0...255.
uint8_t sharpen_component(uint8_t left, uint8_t centre, uint8_t right, RowPlace place);
// (P + L div 2 + Q div 2) div 2 inside the row, 2 (P + Q div 2) div 3 at
// its start and 2 (P + L div 2) div 3 at its end; never above 254.
uint8_t soften_component(uint8_t left, uint8_t centre, uint8_t right, RowPlace place);
