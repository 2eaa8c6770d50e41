#include "modules/common/picture_layout.h"
#include "modules/png/png_codec.h"
#include "modules/png/png_stream.h"

namespace {

// The bit depth a PNG stores for a picture of 1 to 8 bits: 1, 2, 4 or 8.
uint8_t png_bit_depth(uint16_t depth) {
    if (depth <= 2) return static_cast<uint8_t>(depth);
    return depth <= 4 ? 4 : 8;
}

// zlib's level for the image data. Writing 4000 x 4000 8-bit pictures:
// the benchmark's mixed picture 0.19 s at 3 against 0.27 s at the default
// 6 for a 1 % larger file; a smooth plasma 0.64 against 1.14 s and smaller.
constexpr int compression_level = 3;

// Header and PLTE of exactly the picture's 2^depth colours; palette images
// are stored unfiltered, which compresses them best.
int start_image(spng_ctx* ctx, const PictureInfo* info, uint8_t bit_depth) {
    spng_ihdr ihdr{info->width, info->height, bit_depth, SPNG_COLOR_TYPE_INDEXED, 0, 0, SPNG_INTERLACE_NONE};
    spng_plte plte{};
    plte.n_entries = 1u << info->bits_per_pixel;
    for (uint32_t i = 0; i < plte.n_entries; ++i)
        plte.entries[i] = {info->palette[i * 3], info->palette[i * 3 + 1], info->palette[i * 3 + 2], 255};
    int result = spng_set_ihdr(ctx, &ihdr);
    if (result == 0) result = spng_set_plte(ctx, &plte);
    if (result == 0) result = spng_set_option(ctx, SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);
    if (result == 0) result = spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, compression_level);
    if (result == 0)
        result =
            spng_encode_image(ctx, nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
    return result;
}

} // namespace

uint16_t png_save(const KstvHostServices& host, const PictureInfo* info, const char* path,
                  PictureRowSource source, void* context, uint16_t) {
    if (!picture_info_writable(info)) return PICTURE_ERROR_BAD_MODE;
    const uint8_t bit_depth = png_bit_depth(info->bits_per_pixel);
    const uint32_t row_bytes = (uint32_t{info->width} * bit_depth + 7u) / 8u;

    OutputFile out(host);
    uint16_t result = out.create(path);
    if (result != PICTURE_OK) return result;
    auto* packed = static_cast<uint8_t*>(host.memory_alloc(row_bytes));
    if (packed == nullptr) return PICTURE_ERROR_MEMORY;
    {
        PngStream png(out);
        int encoded = png.ctx() == nullptr ? SPNG_EMEM : start_image(png.ctx(), info, bit_depth);
        for (uint16_t y = 0; y < info->height && encoded == 0; ++y) {
            const uint8_t* row = source(context, y);
            if (row == nullptr) {
                result = PICTURE_ERROR_CANCELLED;
                break;
            }
            // 1-bit rows come packed; deeper ones as one byte per pixel.
            if (bit_depth != 1) pack_pixels(row, info->width, bit_depth, packed);
            encoded = spng_encode_row(png.ctx(), bit_depth == 1 ? row : packed, row_bytes);
            if (encoded == SPNG_EOI && y + 1 == info->height) encoded = 0;
        }
        if (result == PICTURE_OK && encoded != 0) result = png.error(encoded);
    }
    host.memory_free(packed);
    return result != PICTURE_OK ? result : out.finish();
}
