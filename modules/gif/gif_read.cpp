/*
 * Reads a GIF picture's description and delivers its rows to a sink. Both entry points parse the
 * header through open_picture; gif_load also checks the result against the caller's record before
 * it allocates. decode_image then sends background rows above the image, the decoded rows, and
 * background rows below. One row buffer serves them all, so a sink must be done with the pixels
 * when it returns.
 */
#include <cstring>

#include "modules/common/module_file.h"
#include "modules/common/picture_layout.h"
#include "modules/gif/gif_codec.h"
#include "modules/gif/gif_header.h"
#include "modules/gif/gif_lzw.h"

namespace {

uint16_t open_picture(InputFile& file, const char* path, GifLayout* layout, uint8_t* palette) {
    const uint16_t opened = file.open(path);
    return opened != PICTURE_OK ? opened : gif_parse_header(file, layout, palette);
}

// The rows of an interlaced image in file order: every 8th from 0, every
// 8th from 4, every 4th from 2, every 2nd from 1.
class InterlacedRows {
public:
    InterlacedRows(uint16_t height, bool interlaced) : height_(height), interlaced_(interlaced) {}
    uint16_t next() {
        if (!interlaced_) return row_++;
        const uint16_t row = row_;
        row_ = static_cast<uint16_t>(row_ + steps[pass_]);
        while (row_ >= height_ && pass_ < 3) row_ = starts[++pass_];
        return row;
    }

private:
    static constexpr uint16_t starts[4] = {0, 4, 2, 1};
    static constexpr uint16_t steps[4] = {8, 8, 4, 2};
    uint16_t height_;
    bool interlaced_;
    uint16_t row_ = 0;
    unsigned pass_ = 0;
};

// Rows of the picture: the screen's background around the image.
struct RowDelivery {
    const GifLayout& layout;
    uint8_t* row; // layout.width bytes
    PictureRowSink sink;
    void* context;

    // Delivers rows from up to but not including to; an equal pair delivers none. The buffer is
    // overwritten with background in either case.
    bool background_rows(uint16_t from, uint16_t to) {
        std::memset(row, layout.background, layout.width);
        for (uint16_t y = from; y < to; ++y)
            if (sink(context, row, y) == 0) return false;
        return true;
    }
};

// Pixels beyond the colour table read as colour 0.
void clamp_pixels(uint8_t* pixels, uint16_t count, uint16_t depth) {
    // Depth 8 has a colour for every byte value. Below that, the LZW code size may allow larger
    // pixels than the table has: with depth 2, a pixel of 9 becomes 0.
    if (depth == 8) return;
    const unsigned colours = 1u << depth;
    for (uint16_t x = 0; x < count; ++x)
        if (pixels[x] >= colours) pixels[x] = 0;
}

uint16_t decode_image(InputFile& file, const GifLayout& layout, uint8_t* tables, RowDelivery& rows) {
    if (!rows.background_rows(0, layout.top)) return PICTURE_ERROR_CANCELLED;
    std::memset(rows.row, layout.background, layout.width);
    // The decoder writes straight into the image's columns, so the background on either side stays
    // in place from row to row. gif_parse_header made the width at least left + frame_width, so
    // the image fits.
    uint8_t* frame = rows.row + layout.left;
    GifLzwDecoder decoder(file, layout.code_size, tables);
    InterlacedRows order(layout.frame_height, layout.interlaced);
    for (uint16_t i = 0; i < layout.frame_height; ++i) {
        if (!decoder.fill(frame, layout.frame_width)) return file.short_read_error();
        clamp_pixels(frame, layout.frame_width, layout.depth);
        // Interlaced rows arrive in file order, not from the top: with top 10 and height 16 the
        // sink gets rows 10, 18, 14 and so on.
        if (rows.sink(rows.context, rows.row, static_cast<uint16_t>(layout.top + order.next())) == 0)
            return PICTURE_ERROR_CANCELLED;
    }
    // The data's terminator and the block after the image (the trailer or
    // another image) must be there: a file cut inside them is damaged.
    if (!decoder.finish() || file.get() < 0) return file.short_read_error();
    const auto bottom = static_cast<uint16_t>(layout.top + layout.frame_height);
    return rows.background_rows(bottom, layout.height) ? PICTURE_OK : PICTURE_ERROR_CANCELLED;
}

} // namespace

uint16_t gif_read_info(const KstvHostServices& host, PictureInfo* info, const char* path) {
    InputFile file(host);
    GifLayout layout{};
    // The palette goes directly into the caller's record, so it may have changed even when an
    // error is returned.
    const uint16_t opened = open_picture(file, path, &layout, info->palette);
    if (opened != PICTURE_OK) return opened;
    picture_info_set(info, layout.width, layout.height, layout.depth);
    return PICTURE_OK;
}

uint16_t gif_load(const KstvHostServices& host, PictureInfo* info, const char* path, PictureRowSink sink,
                  void* context, uint16_t) {
    InputFile file(host);
    GifLayout layout{};
    // The parser needs somewhere to put the colours; a local palette leaves the one in the record
    // as it was.
    uint8_t palette[PICTURE_PALETTE_SIZE];
    const uint16_t opened = open_picture(file, path, &layout, palette);
    if (opened != PICTURE_OK) return opened;
    const uint16_t loadable = picture_loadable(*info, layout.width, layout.height, layout.depth);
    if (loadable != PICTURE_OK) return loadable;
    // One allocation holds the decoder's tables and then the row. The tables come first because
    // they begin with 16-bit values, while the row has no alignment needs.
    auto* buffer = static_cast<uint8_t*>(host.memory_alloc(gif_decoder_table_size + layout.width));
    if (buffer == nullptr) return PICTURE_ERROR_MEMORY;
    RowDelivery rows{layout, buffer + gif_decoder_table_size, sink, context};
    const uint16_t result = decode_image(file, layout, buffer, rows);
    // decode_image returns its errors instead of leaving early, so the buffer is freed here on
    // success, failure and cancellation.
    host.memory_free(buffer);
    return result;
}

const FormatCodec gif_codec = {gif_read_info, gif_load, gif_save};
