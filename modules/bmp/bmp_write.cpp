#include <cstring>

#include "modules/bmp/bmp_codec.h"
#include "modules/bmp/bmp_header.h"
#include "modules/common/module_file.h"
#include "modules/common/picture_layout.h"

namespace {

constexpr uint32_t pixels_per_metre = 2835; // 72 dots per inch

void write_headers(OutputFile& out, const PictureInfo* info, uint16_t bits, uint32_t image_size) {
    const uint32_t colours = 1u << bits;
    const uint32_t data_offset = bmp_file_header_size + bmp_info_header_size + 4 * colours;
    out.put('B');
    out.put('M');
    out.put_u32(data_offset + image_size);
    out.put_u32(0);
    out.put_u32(data_offset);
    out.put_u32(bmp_info_header_size);
    out.put_u32(info->width);
    out.put_u32(info->height); // positive: bottom-up
    out.put_u16(1);
    out.put_u16(bits);
    out.put_u32(bmp_compression_none);
    out.put_u32(image_size);
    out.put_u32(pixels_per_metre);
    out.put_u32(pixels_per_metre);
    out.put_u32(colours);
    out.put_u32(0);
    for (uint32_t i = 0; i < colours; ++i) {
        const uint8_t* rgb = info->palette + i * 3;
        out.put(rgb[2]);
        out.put(rgb[1]);
        out.put(rgb[0]);
        out.put(0);
    }
}

void pack_nibbles(const uint8_t* pixels, uint16_t width, uint8_t* stored) {
    for (uint16_t x = 0; x < width; x += 2) {
        const unsigned low = x + 1u < width ? pixels[x + 1] & 0x0Fu : 0u;
        stored[x / 2] = static_cast<uint8_t>((pixels[x] & 0x0Fu) << 4 | low);
    }
}

} // namespace

uint16_t bmp_save(const KstvHostServices& host, const PictureInfo* info, const char* path,
                  PictureRowSource source, void* context, uint16_t) {
    if (!picture_info_writable(info)) return PICTURE_ERROR_BAD_MODE;
    const uint16_t bits = stored_depth(info->bits_per_pixel);
    const uint32_t stride = (static_cast<uint32_t>(info->width) * bits + 31u) / 32u * 4u;
    const uint64_t image_size = uint64_t{stride} * info->height;
    if (image_size > 0xFFFFFFFFu - 2048u) return PICTURE_ERROR_TOO_LARGE;

    OutputFile out(host);
    const uint16_t created = out.create(path);
    if (created != PICTURE_OK) return created;
    auto* stored = static_cast<uint8_t*>(host.memory_alloc(stride));
    if (stored == nullptr) return PICTURE_ERROR_MEMORY;
    std::memset(stored, 0, stride);
    write_headers(out, info, bits, static_cast<uint32_t>(image_size));
    uint16_t result = PICTURE_OK;
    for (uint32_t i = 0; i < info->height; ++i) {
        const uint8_t* row = source(context, static_cast<uint16_t>(info->height - 1 - i));
        if (row == nullptr) {
            result = PICTURE_ERROR_CANCELLED;
            break;
        }
        if (bits == 4)
            pack_nibbles(row, info->width, stored);
        else
            std::memcpy(stored, row, info->bytes_per_row);
        out.write(stored, stride);
    }
    host.memory_free(stored);
    return result != PICTURE_OK ? result : out.finish();
}
