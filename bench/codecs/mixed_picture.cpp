// Writes the benchmark picture: an 8-bit BMP of SIDE x SIDE (4000 unless
// given) of mixed content, horizontal and diagonal gradients, stripes of
// several widths and noise, in bands of 1/16 and 1/4 of the side, with a
// palette of 256 distinct colours.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

uint32_t side = 4000;

void put_u16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put_u32(std::vector<uint8_t>& out, uint32_t value) {
    put_u16(out, value & 0xFFFF);
    put_u16(out, value >> 16);
}

uint8_t pixel(uint32_t x, uint32_t y, uint32_t& noise) {
    switch ((y / (side / 16) + x / (side / 4)) % 4) {
    case 0: return static_cast<uint8_t>(x * 256 / side);     // horizontal gradient
    case 1: return static_cast<uint8_t>((x + y) / 32);       // diagonal gradient
    case 2: return static_cast<uint8_t>((x / (1 + y % 7)) % 2 ? 200 : 17); // stripes
    default:
        noise = noise * 1664525u + 1013904223u;
        return static_cast<uint8_t>(noise >> 24); // noise
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3) side = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
    if ((argc != 2 && argc != 3) || side < 16 || side > 32760) {
        std::fprintf(stderr, "usage: mixed_picture OUT.BMP [SIDE]\n");
        return 2;
    }
    std::vector<uint8_t> out = {'B', 'M'};
    const uint32_t offset = 14 + 40 + 1024;
    put_u32(out, offset + side * side);
    put_u32(out, 0);
    put_u32(out, offset);
    put_u32(out, 40);
    put_u32(out, side);
    put_u32(out, side);
    put_u16(out, 1);
    put_u16(out, 8);
    put_u32(out, 0);
    put_u32(out, side * side);
    put_u32(out, 2835);
    put_u32(out, 2835);
    put_u32(out, 256);
    put_u32(out, 0);
    for (uint32_t i = 0; i < 256; ++i) {
        out.push_back(static_cast<uint8_t>(255 - i)); // blue
        out.push_back(static_cast<uint8_t>(i * 3));   // green
        out.push_back(static_cast<uint8_t>(i));       // red
        out.push_back(0);
    }
    uint32_t noise = 12345;
    out.reserve(out.size() + side * side);
    for (uint32_t row = 0; row < side; ++row) {
        const uint32_t y = side - 1 - row; // bottom-up
        for (uint32_t x = 0; x < side; ++x) out.push_back(pixel(x, y, noise));
    }
    FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) return 1;
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
