#include "imageops/grid_settings.h"

GridSettings grid_settings = {false, 8, 8};

void grid_reset() { grid_settings = {false, 8, 8}; }

uint16_t grid_spacing_from(uint32_t typed) {
    if (typed == 0) return 1;
    return typed > grid_largest_spacing ? grid_largest_spacing : static_cast<uint16_t>(typed);
}

bool grid_toggle() {
    grid_settings.on = !grid_settings.on;
    return grid_settings.on;
}
