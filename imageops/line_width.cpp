#include "imageops/line_width.h"

const uint16_t line_width_table[line_width_entry_count] = {0, 1, 3, 5, 7, 9, 11};

uint16_t line_width = 1;

void line_width_reset() { line_width = 1; }

bool line_width_choose(uint16_t entry) {
    if (entry >= line_width_entry_count) return false;
    line_width = line_width_table[entry];
    return true;
}

uint16_t line_width_entry() {
    for (uint16_t entry = 0; entry < line_width_entry_count; ++entry)
        if (line_width_table[entry] == line_width) return entry;
    return 1;
}
