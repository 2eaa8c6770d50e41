// The screen descriptor, colour tables and blocks of a GIF file up to the
// data of its first image.
#pragma once
#include <cstdint>

#include "abi/picture_info.h"

class InputFile;

struct GifLayout {
    uint16_t width; // the picture: the logical screen, grown to hold the image
    uint16_t height;
    uint16_t left; // the first image on it
    uint16_t top;
    uint16_t frame_width;
    uint16_t frame_height;
    bool interlaced;
    uint16_t depth;     // bits of the colour table in force (8 without one)
    uint8_t background; // the screen's background index, for pixels the image leaves
    uint8_t code_size;  // the LZW minimum code size, 2 to 8
};

// Reads the file from its start up to the first image's LZW code size,
// leaving the file at the image's first data sub-block, and fills the
// palette (2^depth entries, a grey ramp without a table). 0,
// PICTURE_ERROR_BAD_DATA, PICTURE_ERROR_READ or PICTURE_ERROR_TOO_LARGE.
uint16_t gif_parse_header(InputFile& file, GifLayout* layout, uint8_t* palette);

// Skips data sub-blocks up to and including their zero-length terminator.
bool gif_skip_sub_blocks(InputFile& file);
