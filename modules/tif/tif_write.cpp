#include <cstring>

#include "modules/common/picture_layout.h"
#include "modules/tif/tif_codec.h"
#include "modules/tif/tif_file.h"

namespace {

// The compression of files written compressed. PackBits against LZW on
// 4000 x 4000 8-bit pictures: writing the benchmark's mixed picture 0.13 s
// against 0.23 s and 7.2 against 8.5 MB; a smooth plasma 0.27 against
// 0.41 s, where LZW's file is smaller (11.6 against 15.2 MB). Pictures of
// this program are mostly flat areas, where runs serve best.
constexpr uint16_t compressed_scheme = COMPRESSION_PACKBITS;

// The bits per sample a file stores for a picture of 1 to 8 bits.
uint16_t stored_bits(uint16_t depth) {
    if (depth <= 2) return depth;
    return depth <= 4 ? 4 : 8;
}

bool set_fields(TIFF* tiff, const PictureInfo* info, uint16_t bits, uint16_t options) {
    // The colour map has 2^bits entries of 16 bits; those past the picture's colours are black.
    uint16_t map[3][256] = {};
    const unsigned colours = 1u << info->bits_per_pixel;
    for (unsigned i = 0; i < colours; ++i)
        for (unsigned c = 0; c < 3; ++c) map[c][i] = static_cast<uint16_t>(info->palette[i * 3 + c] * 257u);
    const uint16_t compression =
        (options & tif_uncompressed_option) != 0 ? COMPRESSION_NONE : compressed_scheme;
    char creator[PICTURE_CREATOR_SIZE + 1] = {};
    std::memcpy(creator, info->creator, PICTURE_CREATOR_SIZE);
    return TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t{info->width}) &&
           TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t{info->height}) &&
           TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, bits) &&
           TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t{1}) &&
           TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t{PHOTOMETRIC_PALETTE}) &&
           TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t{PLANARCONFIG_CONTIG}) &&
           TIFFSetField(tiff, TIFFTAG_COMPRESSION, compression) &&
           TIFFSetField(tiff, TIFFTAG_COLORMAP, map[0], map[1], map[2]) &&
           TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0)) &&
           (creator[0] == 0 || TIFFSetField(tiff, TIFFTAG_SOFTWARE, creator));
}

} // namespace

uint16_t tif_save(const KstvHostServices& host, const PictureInfo* info, const char* path,
                  PictureRowSource source, void* context, uint16_t options) {
    if (!picture_info_writable(info)) return PICTURE_ERROR_BAD_MODE;
    const uint16_t bits = stored_bits(info->bits_per_pixel);
    const uint32_t row_bytes = (uint32_t{info->width} * bits + 7u) / 8u;
    TifFile file(host);
    const uint16_t created = file.create(path);
    if (created != PICTURE_OK) return created;
    if (!set_fields(file.tiff(), info, bits, options)) return PICTURE_ERROR_WRITE;
    auto* packed = static_cast<uint8_t*>(host.memory_alloc(row_bytes));
    if (packed == nullptr) return PICTURE_ERROR_MEMORY;
    uint16_t result = PICTURE_OK;
    for (uint16_t y = 0; y < info->height && result == PICTURE_OK; ++y) {
        const uint8_t* row = source(context, y);
        if (row == nullptr) {
            result = PICTURE_ERROR_CANCELLED;
            break;
        }
        // 1-bit rows come packed; deeper ones as one byte per pixel.
        if (bits == 1)
            std::memcpy(packed, row, row_bytes);
        else
            pack_pixels(row, info->width, bits, packed);
        if (TIFFWriteScanline(file.tiff(), packed, y, 0) < 0) result = PICTURE_ERROR_WRITE;
    }
    host.memory_free(packed);
    return result != PICTURE_OK ? result : file.finish();
}
