// Delivery of decoded BMP rows to the program's row sink, in file order
// (bottom-up unless the file is top-down).
#pragma once
#include <cstdint>

#include "abi/picture_info.h"
#include "modules/bmp/bmp_header.h"
#include "modules/common/module_file.h"

struct BmpRowTarget {
    const BmpLayout& layout;
    uint8_t* pixels; // layout.width bytes
    PictureRowSink sink;
    void* context;
    uint16_t delivered = 0; // rows handed on so far

    // Hands the pixels on as the next row; false when the sink stops.
    bool deliver() {
        const uint16_t y = layout.top_down ? delivered : static_cast<uint16_t>(layout.height - 1 - delivered);
        ++delivered;
        return sink(context, pixels, y) != 0;
    }
    bool complete() const { return delivered == layout.height; }
};

// Decodes the runs of an RLE4 or RLE8 file from its data offset.
uint16_t bmp_decode_runs(InputFile& file, BmpRowTarget& target);
