/*
 * Works out picture record fields and converts rows between packed pixels and one byte per pixel.
 * unpack_pixels picks a routine by depth: a lookup table for 1 bit, unpack_at for 2 and 4 bits, a
 * plain copy otherwise; pack_pixels goes the other way with one general loop. The functions keep
 * no state, and the callers own the buffers, which must be large enough for the width given.
 */
#include "modules/common/picture_layout.h"

#include <array>
#include <cstring>

const uint8_t pc_colours[48] = {
    0,  0,   0,   0,   0,   170, 0,   170, 0,  0,   170, 170, 170, 0,   0,   170,
    0,  170, 170, 85,  0,   170, 170, 170, 85, 85,  85,  85,  85,  255, 85,  255,
    85, 85,  255, 255, 255, 85,  85,  255, 85, 255, 255, 255, 85,  255, 255, 255,
};

void picture_info_set(PictureInfo* info, uint16_t width, uint16_t height, uint16_t bits) {
    info->width = width;
    info->height = height;
    info->bits_per_pixel = bits;
    // One-bit rows are packed, so 10 pixels take (10 + 7) / 8 = 2 bytes; other depths take a byte
    // per pixel.
    info->bytes_per_row = bits == 1 ? static_cast<uint16_t>((width + 7u) / 8u) : width;
    // The cast comes before the product, since two 16-bit values would otherwise multiply as int
    // and could overflow it; 65535 x 65535 still fits in 32 unsigned bits.
    info->size = static_cast<uint32_t>(width) * height;
}

bool picture_info_writable(const PictureInfo* info) {
    const uint16_t bits = info->bits_per_pixel;
    if (bits < 1 || bits > 8 || info->width == 0 || info->height == 0) return false;
    const uint32_t row = bits == 1 ? (info->width + 7u) / 8u : info->width;
    return info->bytes_per_row == row;
}

uint16_t picture_loadable(const PictureInfo& info, uint16_t width, uint16_t height, uint16_t depth) {
    // Tested before the comparison, so that a depth above 8 gets its own error even when the
    // record agrees with it.
    if (depth > 8) return PICTURE_ERROR_TOO_MANY_COLOURS;
    if (width != info.width || height != info.height || depth != info.bits_per_pixel)
        return PICTURE_ERROR_BAD_DATA;
    return PICTURE_OK;
}

namespace {

// One loop per depth (2 and 4 bits), so the pixels of a byte come out by
// constant shifts.
template <unsigned bits>
void unpack_at(const uint8_t* packed, uint16_t width, uint8_t* pixels) {
    constexpr unsigned per_byte = 8 / bits, mask = (1u << bits) - 1u;
    const uint16_t whole = width / per_byte;
    for (uint16_t i = 0; i < whole; ++i, pixels += per_byte)
        for (unsigned k = 0; k < per_byte; ++k)
            pixels[k] = static_cast<uint8_t>((packed[i] >> (8 - bits * (k + 1))) & mask);
    // The last, partly used byte is read only when pixels remain, so packed needs no spare byte.
    // At 4 bits a width of 5 gives whole = 2 and one more pixel from the high half of packed[2].
    for (unsigned k = 0; k < width % per_byte; ++k)
        pixels[k] = static_cast<uint8_t>((packed[whole] >> (8 - bits * (k + 1))) & mask);
}

// The eight pixels of each 1-bit byte, leftmost first.
using EightPixels = std::array<uint8_t, 8>;
// The table is built at compile time; the entry for 0x81 is 1 0 0 0 0 0 0 1.
constexpr std::array<EightPixels, 256> one_bit_pixels = [] {
    std::array<EightPixels, 256> table{};
    for (unsigned v = 0; v < 256; ++v)
        for (unsigned k = 0; k < 8; ++k) table[v][k] = static_cast<uint8_t>((v >> (7 - k)) & 1u);
    return table;
}();

void unpack_one_bit(const uint8_t* packed, uint16_t width, uint8_t* pixels) {
    const uint16_t whole = width / 8;
    for (uint16_t i = 0; i < whole; ++i) std::memcpy(pixels + 8 * i, one_bit_pixels[packed[i]].data(), 8);
    if (width % 8 != 0) std::memcpy(pixels + 8 * whole, one_bit_pixels[packed[whole]].data(), width % 8);
}

} // namespace

void unpack_pixels(const uint8_t* packed, uint16_t width, uint16_t bits, uint8_t* pixels) {
    switch (bits) {
    case 1:
        unpack_one_bit(packed, width, pixels);
        break;
    case 2:
        unpack_at<2>(packed, width, pixels);
        break;
    case 4:
        unpack_at<4>(packed, width, pixels);
        break;
    // Depth 8 lands here, as does any depth without a case of its own.
    default:
        std::memcpy(pixels, packed, width);
        break;
    }
}

void pack_pixels(const uint8_t* pixels, uint16_t width, uint16_t bits, uint8_t* packed) {
    if (bits == 8) {
        std::memcpy(packed, pixels, width);
        return;
    }
    const unsigned per_byte = 8u / bits, mask = (1u << bits) - 1u;
    // The pixels are ORed in below, so the bytes must start at 0; this also leaves the padding
    // bits 0.
    std::memset(packed, 0, (width + per_byte - 1u) / per_byte);
    // At 2 bits, pixel 5 goes into byte 5 / 4 = 1 with a shift of 8 - 2 * 2 = 4.
    for (uint16_t x = 0; x < width; ++x)
        packed[x / per_byte] |= static_cast<uint8_t>((pixels[x] & mask) << (8 - bits * (x % per_byte + 1)));
}

uint16_t stored_depth(uint16_t depth) {
    if (depth <= 1) return 1;
    return depth <= 4 ? 4 : 8;
}

void grey_ramp(uint8_t* palette, uint16_t count) {
    for (uint16_t i = 0; i < count; ++i) {
        // With 16 entries the values rise by 17 and end at 255; a single entry is black, which
        // avoids dividing by 0.
        const auto value = static_cast<uint8_t>(count > 1 ? i * 255u / (count - 1u) : 0u);
        palette[i * 3] = palette[i * 3 + 1] = palette[i * 3 + 2] = value;
    }
}
