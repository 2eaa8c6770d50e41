// The 128-byte header of PCX files and what it says about the pixels.
#pragma once
#include <cstdint>

#include "abi/picture_info.h"

constexpr uint32_t pcx_header_size = 128;
constexpr uint8_t pcx_palette_marker = 0x0C;
constexpr uint32_t pcx_tail_palette_size = 1 + PICTURE_PALETTE_SIZE;

struct PcxLayout {
    uint16_t width;
    uint16_t height;
    uint8_t version;
    bool run_length; // encoding 1; 0 stores bytes as they are
    uint8_t bits;    // per pixel in each plane
    uint8_t planes;
    uint16_t bytes_per_line; // per plane, as stored
    uint16_t line_bytes;     // per plane, as the width needs
    uint16_t depth;          // bits x planes; 24 for true colour
};

// Checks every field; 0, PICTURE_ERROR_BAD_DATA or PICTURE_ERROR_BAD_MODE.
uint16_t pcx_parse_header(const uint8_t* header, PcxLayout* layout);
// The header of a picture written with the given bits and planes.
void pcx_build_header(const PictureInfo* info, uint8_t bits, uint8_t planes, uint16_t bytes_per_line,
                      uint8_t* header);
