#include "modules/bmp/bmp_codec.h"
#include "modules/bmp/bmp_rows.h"
#include "modules/common/picture_layout.h"

namespace {

uint16_t open_picture(InputFile& file, const char* path, BmpLayout* layout) {
    const uint16_t opened = file.open(path);
    if (opened != PICTURE_OK) return opened;
    const uint16_t parsed = bmp_parse_headers(file, layout);
    return parsed == PICTURE_ERROR_BAD_DATA && file.failed() ? PICTURE_ERROR_READ : parsed;
}

// Stored entries are blue, green, red (and a reserved byte); the others are black.
uint16_t read_palette(InputFile& file, const BmpLayout& layout, uint8_t* palette) {
    if (!file.seek(layout.palette_offset)) return PICTURE_ERROR_READ;
    for (uint16_t i = 0; i < layout.palette_entries; ++i) {
        uint8_t entry[4];
        if (!file.read(entry, layout.palette_entry_size)) return PICTURE_ERROR_READ;
        palette[i * 3] = entry[2];
        palette[i * 3 + 1] = entry[1];
        palette[i * 3 + 2] = entry[0];
    }
    return PICTURE_OK;
}

uint16_t read_uncompressed(InputFile& file, BmpRowTarget& target, uint8_t* stored) {
    const BmpLayout& layout = target.layout;
    if (!file.seek(layout.data_offset)) return PICTURE_ERROR_READ;
    while (!target.complete()) {
        if (!file.read(stored, layout.stride)) return file.short_read_error();
        unpack_pixels(stored, layout.width, layout.bits, target.pixels);
        if (!target.deliver()) return PICTURE_ERROR_CANCELLED;
    }
    return PICTURE_OK;
}

} // namespace

uint16_t bmp_read_info(const KstvHostServices& host, PictureInfo* info, const char* path) {
    InputFile file(host);
    BmpLayout layout{};
    const uint16_t opened = open_picture(file, path, &layout);
    if (opened != PICTURE_OK) return opened;
    picture_info_set(info, layout.width, layout.height, layout.depth);
    return read_palette(file, layout, info->palette);
}

uint16_t bmp_load(const KstvHostServices& host, PictureInfo* info, const char* path, PictureRowSink sink,
                  void* context, uint16_t) {
    InputFile file(host);
    BmpLayout layout{};
    const uint16_t opened = open_picture(file, path, &layout);
    if (opened != PICTURE_OK) return opened;
    const uint16_t loadable = picture_loadable(*info, layout.width, layout.height, layout.depth);
    if (loadable != PICTURE_OK) return loadable;
    const bool runs = layout.compression != bmp_compression_none;
    const uint32_t stored_size = runs ? 0 : layout.stride;
    auto* buffer = static_cast<uint8_t*>(host.memory_alloc(stored_size + layout.width));
    if (buffer == nullptr) return PICTURE_ERROR_MEMORY;
    BmpRowTarget target{layout, buffer + stored_size, sink, context};
    const uint16_t result = runs ? bmp_decode_runs(file, target) : read_uncompressed(file, target, buffer);
    host.memory_free(buffer);
    return result;
}

const FormatCodec bmp_codec = {bmp_read_info, bmp_load, bmp_save};
