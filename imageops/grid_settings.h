// The grid that the tools snap to: on or off, and its spacing.
#pragma once
#include <cstdint>

constexpr uint16_t grid_largest_spacing = 32;

struct GridSettings {
    bool on;
    uint16_t horizontal; // 1 to 32 pixels
    uint16_t vertical;
};

extern GridSettings grid_settings;

// After every New and Open: off, 8 by 8.
void grid_reset();

// A typed spacing as the grid takes it: above 32 becomes 32, and 0 becomes
// 1, since snapping divides by the spacing.
uint16_t grid_spacing_from(uint32_t typed);

// Flips the grid; returns whether it is now on.
bool grid_toggle();
