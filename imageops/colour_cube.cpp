#include "imageops/colour_cube.h"

#include "platform/dos_memory.h"
#include "imagemem/nearest_colour.h"

namespace {

constexpr uint16_t msg_ordering_palette = 117;
constexpr int cell_step = 16;

} // namespace

uint8_t* colour_cube = nullptr;

bool order_palette(const uint8_t* palette, uint16_t count, const WorkSigns& signs) {
    if (colour_cube != nullptr) return true;
    auto* cube = static_cast<uint8_t*>(dos_alloc(colour_cube_size));
    if (cube == nullptr) return false;
    void* const progress = signs.open_progress(msg_ordering_palette);
    for (uint16_t i = 0; i < colour_cube_size; ++i) {
        signs.show_progress(progress, i, colour_cube_size);
        const auto r = static_cast<uint8_t>(cell_step * (i % 16));
        const auto g = static_cast<uint8_t>(cell_step * ((i / 16) % 16));
        const auto b = static_cast<uint8_t>(cell_step * (i / 256));
        cube[i] = static_cast<uint8_t>(nearest_colour(r, g, b, palette, count));
    }
    signs.close_progress(progress);
    colour_cube = cube;
    return true;
}

void release_colour_cube() {
    if (colour_cube == nullptr) return;
    dos_free(colour_cube);
    colour_cube = nullptr;
}
