#include "imagemem/nearest_colour.h"

namespace {

constexpr uint32_t no_distance_yet = 1000000;

int32_t square(int32_t v) { return v * v; }

} // namespace

uint16_t nearest_colour(uint8_t r, uint8_t g, uint8_t b, const uint8_t* palette, uint16_t count) {
    uint32_t best_distance = no_distance_yet;
    uint16_t best = 0;
    for (uint16_t i = 0; i < count; ++i) {
        const uint8_t* p = palette + i * 3;
        const auto distance =
            static_cast<uint32_t>(3 * square(r - p[0]) + 4 * square(g - p[1]) + 2 * square(b - p[2]));
        if (distance < best_distance) {
            best_distance = distance;
            best = i;
            if (distance == 0) break;
        }
    }
    return best;
}
