// The two standard pointer shapes. Long operations show the busy pointer
// and then the arrow again.
#pragma once
#include <cstdint>

struct PointerShape {
    uint16_t masks[32]; // 16 screen-mask words, then 16 pointer-mask words
    int16_t hot_x, hot_y;
};

extern const PointerShape arrow_shape;
extern const PointerShape busy_shape;

void arrow_pointer();
void busy_pointer();
