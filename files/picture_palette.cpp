#include "files/picture_palette.h"

#include <cstring>
#include <utility>

#include "imagemem/luminance.h"
#include "platform/dos_memory.h"
#include "imagemem/nearest_colour.h"

bool sort_picture_palette(uint8_t* palette, uint16_t count, bool sort, uint8_t* remap) {
    for (uint16_t i = 0; i < palette_entries; ++i) remap[i] = static_cast<uint8_t>(i);
    if (!sort) return true;
    auto* original = static_cast<uint8_t*>(dos_alloc(palette_entries * 3));
    if (original == nullptr) return false;
    std::memcpy(original, palette, count * 3u);
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (uint16_t i = 0; i + 1 < count; ++i) {
            uint8_t* a = palette + i * 3;
            uint8_t* b = a + 3;
            if (luminance(b) < luminance(a)) {
                for (int c = 0; c < 3; ++c) std::swap(a[c], b[c]);
                swapped = true;
            }
        }
    }
    for (uint16_t i = 0; i < count; ++i) {
        const uint8_t* rgb = original + i * 3;
        remap[i] = static_cast<uint8_t>(nearest_colour(rgb[0], rgb[1], rgb[2], palette, count));
    }
    dos_free(original);
    return true;
}

void complete_palette(uint8_t* palette, uint16_t count) {
    if (count >= palette_entries) return;
    static const uint8_t greys[4] = {64, 128, 182, 255};
    for (int i = 0; i < 4; ++i) std::memset(palette + (252 + i) * 3, greys[i], 3);
}
