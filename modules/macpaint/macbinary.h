// The 128-byte MacBinary header that carries a Macintosh file's name, type
// and fork lengths in front of its data fork.
#pragma once
#include <cstdint>

constexpr uint32_t macbinary_header_size = 128;
// Forks are stored padded to a multiple of this.
constexpr uint32_t macbinary_block = 128;

// Whether the bytes are a MacBinary header: the zero bytes and the name
// length that every version has, and the type of a MacPaint document or a
// matching MacBinary II checksum.
bool macbinary_detect(const uint8_t* header);
uint32_t macbinary_data_length(const uint8_t* header);
// The MacBinary II checksum: CRC-16 with the polynomial 0x1021 from 0.
uint16_t macbinary_checksum(const uint8_t* bytes, uint32_t count);
// A MacBinary II header for a MacPaint document of that data fork length.
void macbinary_build(uint32_t data_length, uint8_t* header);
