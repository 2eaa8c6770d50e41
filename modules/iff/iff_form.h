// The chunks of an IFF picture: the FORM around them, the bitmap header
// (BMHD), the colour map (CMAP), the display mode (CAMG) and where the
// rows (BODY) lie.
#pragma once
#include <cstdint>

constexpr uint32_t iff_bitmap_header_size = 20;
constexpr uint8_t iff_masking_plane = 1; // one more plane after each row's planes
constexpr uint8_t iff_compression_byterun1 = 1;

struct IffLayout {
    uint16_t width;
    uint16_t height;
    uint8_t planes; // as stored
    bool chunky;    // PBM: a byte per pixel instead of planes
    bool packed;    // ByteRun1
    bool mask_plane;
    bool half_brite;      // six planes whose upper 32 colours are the lower ones halved
    uint16_t depth;       // as reported: the planes, 24 for HAM and deep pictures
    uint32_t plane_bytes; // per plane of a row (ILBM), or the row's colour bytes (PBM)
    uint32_t row_bytes;   // a stored row, mask plane included
    uint32_t palette_offset;
    uint16_t palette_entries; // in the CMAP, at most 256; 0 without one
    uint32_t body_offset;
    uint32_t body_end;
};

class InputFile;
// Walks the FORM from the start of the file and checks every field the
// rows depend on; 0, PICTURE_ERROR_BAD_DATA or PICTURE_ERROR_READ.
uint16_t iff_parse_form(InputFile& file, IffLayout* layout);
