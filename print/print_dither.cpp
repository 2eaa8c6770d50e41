#include "print/print_dither.h"

#include "imageops/gradient_dither.h"
#include "imagemem/luminance.h"

void make_print_levels(const uint8_t* palette, const uint8_t* tone_table, PrintLevels& levels) {
    for (unsigned i = 0; i < 256; ++i) levels.of[i] = tone_table[luminance(palette + 3 * i)];
}

bool dithered_light(int x, int y, uint8_t level) { return dither_threshold(x, y) < level / 4; }

void dither_row(const uint8_t* row, uint16_t width, uint16_t y, const PrintLevels& levels, uint16_t dots,
                uint8_t* packed) {
    const uint16_t bytes = packed_row_bytes(width);
    const uint16_t shown = width < dots ? width : dots;
    uint8_t threshold[8]; // the row's thresholds repeat every 8 columns
    for (int k = 0; k < 8; ++k) threshold[k] = dither_threshold(k, y);
    for (uint16_t i = 0; i < bytes; ++i) packed[i] = 0xFF;
    for (uint16_t x = 0; x < shown; ++x)
        if (threshold[x % 8] >= levels.of[row[x]] / 4)
            packed[x / 8] = static_cast<uint8_t>(packed[x / 8] & ~(0x80u >> (x % 8)));
}

void whiten_padding(uint8_t* packed, uint16_t width) {
    if (width % 8 != 0) packed[width / 8] |= static_cast<uint8_t>(0xFFu >> (width % 8));
}
