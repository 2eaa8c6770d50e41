// The file and information headers of BMP pictures (the 12-byte core
// header and the 16- to 124-byte information headers).
#pragma once
#include <cstdint>

#include "abi/picture_info.h"

constexpr uint32_t bmp_file_header_size = 14;
constexpr uint32_t bmp_info_header_size = 40; // the one written
constexpr uint32_t bmp_compression_none = 0;
constexpr uint32_t bmp_compression_rle8 = 1;
constexpr uint32_t bmp_compression_rle4 = 2;

struct BmpLayout {
    uint16_t width;
    uint16_t height;
    bool top_down;
    uint16_t bits;  // as stored: 1, 4, 8, 16, 24 or 32
    uint16_t depth; // as reported: the stored bits, 24 for true colour
    uint32_t compression;
    uint32_t palette_offset;
    uint16_t palette_entries;   // stored, at most 2^bits
    uint8_t palette_entry_size; // 3 after a core header, else 4
    uint32_t data_offset;
    uint32_t stride; // bytes per stored row of an uncompressed file
};

class InputFile;
// Reads and checks both headers from the start of the file; 0,
// PICTURE_ERROR_BAD_DATA, PICTURE_ERROR_BAD_MODE or PICTURE_ERROR_TOO_LARGE.
uint16_t bmp_parse_headers(InputFile& file, BmpLayout* layout);
