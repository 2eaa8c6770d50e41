// Writes the default palette of new pictures (768 bytes, red, green, blue):
//   0-15    black, white and the other 14 colours of PC displays, so that
//           2- and 16-colour pictures start with the usual colours
//   16-31   greys between black and white
//   32-127  eight colour ramps of 12 shades, dark to light
//   128-252 a 5 x 5 x 5 colour cube
//   253-255 the light greys that complete smaller palettes
#include <array>
#include <cstdint>
#include <cstdio>

namespace {

using Colour = std::array<uint8_t, 3>;

constexpr Colour pc_colours[16] = {
    {0, 0, 0},      {255, 255, 255}, {0, 0, 170},     {0, 170, 0},    {0, 170, 170}, {170, 0, 0},
    {170, 0, 170},  {170, 85, 0},    {170, 170, 170}, {85, 85, 85},   {85, 85, 255}, {85, 255, 85},
    {85, 255, 255}, {255, 85, 85},   {255, 85, 255},  {255, 255, 85},
};

// The hues of the ramps at full strength.
constexpr Colour ramp_hues[8] = {
    {255, 0, 0},   {255, 128, 0}, {255, 255, 0}, {0, 255, 0},
    {0, 255, 255}, {0, 0, 255},   {128, 0, 255}, {255, 0, 255},
};
constexpr int ramp_length = 12;
constexpr uint8_t cube_levels[5] = {0, 64, 128, 191, 255};

// Shade k of a ramp: from a dark tone up to the hue, then towards white.
Colour ramp_shade(const Colour& hue, int k) {
    Colour shade{};
    for (int c = 0; c < 3; ++c) {
        const int full = hue[c];
        const int value = k < 8 ? full * (k + 1) / 8 : full + (255 - full) * (k - 7) / 5;
        shade[c] = static_cast<uint8_t>(value);
    }
    return shade;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: default_palette OUT\n");
        return 2;
    }
    std::array<Colour, 256> palette{};
    int next = 0;
    for (const Colour& colour : pc_colours) palette[next++] = colour;
    for (int i = 1; i <= 16; ++i) {
        const auto grey = static_cast<uint8_t>(i * 255 / 17);
        palette[next++] = {grey, grey, grey};
    }
    for (const Colour& hue : ramp_hues)
        for (int k = 0; k < ramp_length; ++k) palette[next++] = ramp_shade(hue, k);
    for (uint8_t b : cube_levels)
        for (uint8_t g : cube_levels)
            for (uint8_t r : cube_levels) palette[next++] = {r, g, b};
    palette[next++] = {128, 128, 128};
    palette[next++] = {182, 182, 182};
    palette[next++] = {224, 224, 224};

    FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) return 1;
    const bool written = next == 256 && std::fwrite(palette.data(), 3, 256, out) == 256;
    return std::fclose(out) == 0 && written ? 0 : 1;
}
