// The loop of a codec's load: rows made one at a time and handed to the
// program's row sink in order from the top.
#pragma once
#include <cstdint>

#include "abi/picture_info.h"
#include "modules/common/module_file.h"

// Calls make_row() for each of height rows, which fills pixels or returns
// false when the data end, and hands pixels to the sink as row y. Returns
// 0, the file's short-read error, or PICTURE_ERROR_CANCELLED when the sink
// stops.
template <typename MakeRow>
uint16_t deliver_rows(const InputFile& file, uint16_t height, const uint8_t* pixels, MakeRow make_row,
                      PictureRowSink sink, void* context) {
    for (uint16_t y = 0; y < height; ++y) {
        if (!make_row()) return file.short_read_error();
        if (sink(context, pixels, y) == 0) return PICTURE_ERROR_CANCELLED;
    }
    return PICTURE_OK;
}
