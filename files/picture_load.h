// Reading a picture file into a new picture in image memory through the
// format module of the file's extension.
#pragma once
#include <cstdint>

#include "abi/bitmap.h"
#include "abi/picture_info.h"
#include "files/picture_progress.h"

struct PictureLoad {
    bool sort_palette;               // order the palette by brightness
    const PictureProgress* progress; // may be null
    // Results of a successful load:
    uint8_t palette[PICTURE_PALETTE_SIZE]; // the working palette, ordered and completed
    Bitmap* picture;                       // the new picture, owned by the caller
    // Input: read and check every row but keep none; no picture is made.
    bool discard_rows;
};

// Fills info (zeroed first) from the file, then creates the picture and
// stores every row, remapped through the palette's order (with
// discard_rows, reads the rows and makes no picture). Returns 0 or an
// error code: 5 no module, 1 unreadable header, 10 more than 8 bits,
// 0x4000 a side above 32,760, 7 no memory, 6 cancelled, or the module's.
// On failure no picture is left (load->picture is null).
uint16_t load_picture(PictureInfo* info, const char* path, PictureLoad* load);
