// Writes the benchmark picture: a square BMP of mixed content, horizontal
// and diagonal gradients, stripes of several widths and noise, in bands;
// 8-bit with a palette of 256 distinct colours, or 1-bit (black and white,
// each pixel light when its 8-bit value is above 127). Rows are written
// as they are made, so the size costs no memory.
//   mixed_picture OUT.BMP [SIDE (default 4000)] [BITS: 8 (default) or 1]
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

void put_u16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void put_u32(std::vector<uint8_t>& out, uint32_t value) {
    put_u16(out, value & 0xFFFF);
    put_u16(out, value >> 16);
}

// Bands of a quarter of the side across and a sixteenth down.
uint8_t pixel(uint32_t x, uint32_t y, uint32_t side, uint32_t& noise) {
    switch ((y / (side / 16) + x / (side / 4)) % 4) {
    case 0:
        return static_cast<uint8_t>(static_cast<uint64_t>(x) * 256 / side); // horizontal gradient
    case 1:
        return static_cast<uint8_t>((x + y) / 32); // diagonal gradient
    case 2:
        return static_cast<uint8_t>((x / (1 + y % 7)) % 2 ? 200 : 17); // stripes
    default:
        noise = noise * 1664525u + 1013904223u;
        return static_cast<uint8_t>(noise >> 24); // noise
    }
}

std::vector<uint8_t> header(uint32_t side, uint32_t bits, uint32_t row_bytes) {
    const uint32_t colours = 1u << bits;
    const uint32_t offset = 14 + 40 + 4 * colours;
    const uint32_t image = row_bytes * side;
    std::vector<uint8_t> out = {'B', 'M'};
    put_u32(out, offset + image);
    put_u32(out, 0);
    put_u32(out, offset);
    put_u32(out, 40);
    put_u32(out, side);
    put_u32(out, side);
    put_u16(out, 1);
    put_u16(out, bits);
    put_u32(out, 0);
    put_u32(out, image);
    put_u32(out, 2835);
    put_u32(out, 2835);
    put_u32(out, colours);
    put_u32(out, 0);
    for (uint32_t i = 0; i < colours; ++i) {
        const uint32_t v = bits == 1 ? i * 255 : i;
        out.push_back(static_cast<uint8_t>(bits == 1 ? v : 255 - v)); // blue
        out.push_back(static_cast<uint8_t>(bits == 1 ? v : v * 3));   // green
        out.push_back(static_cast<uint8_t>(v));                       // red
        out.push_back(0);
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    const uint32_t side = argc > 2 ? static_cast<uint32_t>(std::atol(argv[2])) : 4000;
    const uint32_t bits = argc > 3 ? static_cast<uint32_t>(std::atol(argv[3])) : 8;
    if (argc < 2 || argc > 4 || side < 16 || side > 32760 || (bits != 1 && bits != 8)) {
        std::fprintf(stderr, "usage: mixed_picture OUT.BMP [SIDE] [BITS: 8 or 1]\n");
        return 2;
    }
    const uint32_t row_bytes = (side * bits + 31) / 32 * 4;
    FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) return 1;
    const std::vector<uint8_t> start = header(side, bits, row_bytes);
    bool written = std::fwrite(start.data(), 1, start.size(), file) == start.size();
    std::vector<uint8_t> row(row_bytes);
    uint32_t noise = 12345;
    for (uint32_t n = 0; n < side && written; ++n) {
        const uint32_t y = side - 1 - n; // bottom-up
        std::fill(row.begin(), row.end(), 0);
        for (uint32_t x = 0; x < side; ++x) {
            const uint8_t value = pixel(x, y, side, noise);
            if (bits == 8)
                row[x] = value;
            else if (value > 127)
                row[x / 8] = static_cast<uint8_t>(row[x / 8] | (0x80u >> (x % 8)));
        }
        written = std::fwrite(row.data(), 1, row.size(), file) == row.size();
    }
    return std::fclose(file) == 0 && written ? 0 : 1;
}
