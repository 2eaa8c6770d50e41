#include "files/picture_load.h"

#include <cstring>

#include "files/format_table.h"
#include "files/picture_palette.h"
#include "imagemem/bitmap.h"
#include "platform/dos_memory.h"

namespace {

struct RowSink {
    Bitmap* picture; // null when the rows are discarded
    uint16_t height;
    const PictureProgress* progress;
    uint8_t remap[palette_entries];
    bool identity;
    uint8_t* row; // width bytes
    uint32_t rows_done;
    bool stopped;
};

int store_row(void* context, const uint8_t* pixels, uint16_t y) {
    auto& sink = *static_cast<RowSink*>(context);
    const bool go_on = progress_step(sink.progress, sink.rows_done++, sink.height);
    if (!go_on) {
        sink.stopped = true;
        return 0;
    }
    if (sink.picture == nullptr) return 1;
    const uint8_t* stored = pixels;
    if (!sink.identity) {
        for (uint16_t x = 0; x < sink.picture->width; ++x) sink.row[x] = sink.remap[pixels[x]];
        stored = sink.row;
    }
    bitmap_put_row(stored, y, sink.picture);
    return 1;
}

bool is_identity(const uint8_t* remap) {
    for (uint16_t i = 0; i < palette_entries; ++i)
        if (remap[i] != i) return false;
    return true;
}

} // namespace

uint16_t load_picture(PictureInfo* info, const char* path, PictureLoad* load) {
    load->picture = nullptr;
    fmt_unload_others(path);
    const FormatModule* module = fmt_lookup(path);
    if (module == nullptr) return PICTURE_ERROR_NO_MODULE;
    std::memset(info, 0, sizeof *info);
    if (module->read_info(info, path) != PICTURE_OK) return PICTURE_ERROR_OPEN;
    if (info->bits_per_pixel > 8) return PICTURE_ERROR_TOO_MANY_COLOURS;
    if (info->bits_per_pixel == 0) return PICTURE_ERROR_BAD_DATA;
    if (info->width > PICTURE_MAX_SIDE || info->height > PICTURE_MAX_SIDE) return PICTURE_ERROR_TOO_LARGE;
    if (info->width == 0 || info->height == 0) return PICTURE_ERROR_BAD_DATA;

    RowSink sink{};
    const auto count = static_cast<uint16_t>(1u << info->bits_per_pixel);
    std::memcpy(load->palette, info->palette, sizeof load->palette);
    if (!sort_picture_palette(load->palette, count, load->sort_palette, sink.remap))
        return PICTURE_ERROR_MEMORY;
    complete_palette(load->palette, count);
    sink.identity = is_identity(sink.remap);
    sink.row = static_cast<uint8_t*>(dos_alloc(info->width));
    if (sink.row == nullptr) return PICTURE_ERROR_MEMORY;
    sink.height = info->height;
    if (!load->discard_rows) sink.picture = bitmap_create(info->width, info->height, info->bits_per_pixel, 0);
    if (sink.picture == nullptr && !load->discard_rows) {
        dos_free(sink.row);
        return PICTURE_ERROR_MEMORY;
    }
    sink.progress = load->progress;
    progress_begin(load->progress, path);
    uint16_t result = module->load(info, path, store_row, &sink, PICTURE_OPTION_MORE_THAN_ONE_BIT);
    // A module that ignored the stop still fails the load.
    if (result == PICTURE_OK && sink.stopped) result = PICTURE_ERROR_CANCELLED;
    if (result != PICTURE_OK) sink.picture = bitmap_release(sink.picture);
    progress_end(load->progress);
    dos_free(sink.row);
    load->picture = sink.picture;
    return result;
}
