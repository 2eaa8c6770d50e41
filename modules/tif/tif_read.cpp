#include <cstring>

#include "modules/common/picture_layout.h"
#include "modules/tif/tif_codec.h"
#include "modules/tif/tif_file.h"

namespace {

struct TifLayout {
    uint32_t width, height;
    uint16_t bits; // per sample
    uint16_t photometric;
    uint16_t depth; // as reported: the bits of palette and grey images, else 24
};

uint16_t read_layout(TIFF* tiff, TifLayout* layout) {
    uint16_t samples = 1;
    if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &layout->width) ||
        !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &layout->height) || layout->width == 0 ||
        layout->height == 0)
        return PICTURE_ERROR_BAD_DATA;
    if (layout->width > 0xFFFF || layout->height > 0xFFFF) return PICTURE_ERROR_TOO_LARGE;
    // A file without SamplesPerPixel or BitsPerSample has one sample of one bit.
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &layout->bits);
    if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &layout->photometric))
        layout->photometric = PHOTOMETRIC_MINISWHITE;
    const bool indexed = layout->photometric == PHOTOMETRIC_PALETTE ||
                         layout->photometric == PHOTOMETRIC_MINISBLACK ||
                         layout->photometric == PHOTOMETRIC_MINISWHITE;
    const uint16_t bits = layout->bits;
    if (indexed && samples == 1 && (bits == 1 || bits == 2 || bits == 4 || bits == 8)) {
        layout->depth = bits;
        return PICTURE_OK;
    }
    if (samples >= 3 || bits > 8) {
        layout->depth = 24;
        return PICTURE_OK;
    }
    return PICTURE_ERROR_BAD_MODE;
}

// Colour maps hold 16-bit values; some writers store 0 to 255 in them,
// which readers take as 8-bit values when no entry is larger.
uint16_t read_palette(TIFF* tiff, const TifLayout& layout, uint8_t* palette) {
    const auto count = static_cast<uint16_t>(1u << layout.depth);
    if (layout.photometric != PHOTOMETRIC_PALETTE) {
        grey_ramp(palette, count);
        if (layout.photometric == PHOTOMETRIC_MINISWHITE)
            for (uint16_t i = 0; i < count * 3; ++i) palette[i] = static_cast<uint8_t>(255 - palette[i]);
        return PICTURE_OK;
    }
    uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
    if (!TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue)) return PICTURE_ERROR_BAD_DATA;
    const uint16_t* maps[3] = {red, green, blue};
    unsigned largest = 0;
    for (const uint16_t* map : maps)
        for (uint16_t i = 0; i < count; ++i) largest = map[i] > largest ? map[i] : largest;
    const unsigned shift = largest > 255 ? 8 : 0;
    for (uint16_t i = 0; i < count; ++i)
        for (unsigned c = 0; c < 3; ++c) palette[i * 3 + c] = static_cast<uint8_t>(maps[c][i] >> shift);
    return PICTURE_OK;
}

uint16_t open_picture(TifFile& file, const char* path, TifLayout* layout) {
    const uint16_t opened = file.open(path);
    return opened != PICTURE_OK ? opened : read_layout(file.tiff(), layout);
}

struct RowTarget {
    const TifLayout& layout;
    uint8_t* pixels; // width bytes
    PictureRowSink sink;
    void* context;

    bool deliver(const uint8_t* packed, uint32_t y) {
        unpack_pixels(packed, static_cast<uint16_t>(layout.width), layout.bits, pixels);
        return sink(context, pixels, static_cast<uint16_t>(y)) != 0;
    }
};

uint16_t read_strips(const KstvHostServices& host, TifFile& file, RowTarget& target) {
    TIFF* tiff = file.tiff();
    const tmsize_t line = TIFFScanlineSize(tiff);
    if (line <= 0) return PICTURE_ERROR_BAD_DATA;
    auto* packed = static_cast<uint8_t*>(host.memory_alloc(static_cast<uint32_t>(line)));
    if (packed == nullptr) return PICTURE_ERROR_MEMORY;
    uint16_t result = PICTURE_OK;
    for (uint32_t y = 0; y < target.layout.height && result == PICTURE_OK; ++y) {
        if (TIFFReadScanline(tiff, packed, y, 0) < 0)
            result = file.failure();
        else if (!target.deliver(packed, y))
            result = PICTURE_ERROR_CANCELLED;
    }
    host.memory_free(packed);
    return result;
}

// A band of tiles one tile high is put together, then handed on row by row.
uint16_t read_tiles(const KstvHostServices& host, TifFile& file, RowTarget& target) {
    TIFF* tiff = file.tiff();
    const TifLayout& layout = target.layout;
    uint32_t tile_width = 0, tile_height = 0;
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tile_width);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tile_height);
    if (tile_width == 0 || tile_height == 0 || tile_width * uint64_t{layout.bits} % 8 != 0)
        return PICTURE_ERROR_BAD_DATA;
    const uint64_t tile_row = tile_width * uint64_t{layout.bits} / 8;
    const uint64_t across = (layout.width + tile_width - 1) / tile_width;
    const uint64_t band_row = across * tile_row, tile_size = tile_row * tile_height;
    const uint64_t total = band_row * tile_height + tile_size;
    if (total > 0xFFFFFFFFu || TIFFTileSize64(tiff) != tile_size) return PICTURE_ERROR_BAD_DATA;
    auto* band = static_cast<uint8_t*>(host.memory_alloc(static_cast<uint32_t>(total)));
    if (band == nullptr) return PICTURE_ERROR_MEMORY;
    uint8_t* tile = band + band_row * tile_height;
    uint16_t result = PICTURE_OK;
    for (uint32_t top = 0; top < layout.height && result == PICTURE_OK; top += tile_height) {
        for (uint32_t t = 0; t < across && result == PICTURE_OK; ++t) {
            if (TIFFReadTile(tiff, tile, t * tile_width, top, 0, 0) < 0) {
                result = file.failure();
                break;
            }
            for (uint32_t r = 0; r < tile_height; ++r)
                std::memcpy(band + r * band_row + t * tile_row, tile + r * tile_row, tile_row);
        }
        for (uint32_t r = 0; r < tile_height && top + r < layout.height && result == PICTURE_OK; ++r)
            if (!target.deliver(band + r * band_row, top + r)) result = PICTURE_ERROR_CANCELLED;
    }
    host.memory_free(band);
    return result;
}

} // namespace

uint16_t tif_read_info(const KstvHostServices& host, PictureInfo* info, const char* path) {
    TifFile file(host);
    TifLayout layout{};
    const uint16_t opened = open_picture(file, path, &layout);
    if (opened != PICTURE_OK) return opened;
    picture_info_set(info, static_cast<uint16_t>(layout.width), static_cast<uint16_t>(layout.height),
                     layout.depth);
    return layout.depth == 24 ? PICTURE_OK : read_palette(file.tiff(), layout, info->palette);
}

uint16_t tif_load(const KstvHostServices& host, PictureInfo* info, const char* path, PictureRowSink sink,
                  void* context, uint16_t) {
    TifFile file(host);
    TifLayout layout{};
    const uint16_t opened = open_picture(file, path, &layout);
    if (opened != PICTURE_OK) return opened;
    const uint16_t loadable = picture_loadable(*info, static_cast<uint16_t>(layout.width),
                                               static_cast<uint16_t>(layout.height), layout.depth);
    if (loadable != PICTURE_OK) return loadable;
    auto* pixels = static_cast<uint8_t*>(host.memory_alloc(layout.width));
    if (pixels == nullptr) return PICTURE_ERROR_MEMORY;
    RowTarget target{layout, pixels, sink, context};
    const uint16_t result =
        TIFFIsTiled(file.tiff()) ? read_tiles(host, file, target) : read_strips(host, file, target);
    host.memory_free(pixels);
    return result;
}

const FormatCodec tif_codec = {tif_read_info, tif_load, tif_save};
