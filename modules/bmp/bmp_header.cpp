#include "modules/bmp/bmp_header.h"

#include "modules/common/module_file.h"

namespace {

constexpr uint32_t core_header_size = 12;
constexpr uint32_t smallest_info_header = 16;
constexpr uint32_t largest_info_header = 124;
constexpr uint32_t compression_bitfields = 3;
constexpr uint32_t compression_alpha_bitfields = 6;

bool valid_compression(uint32_t compression, uint16_t bits) {
    switch (compression) {
    case bmp_compression_none:
        return true;
    case bmp_compression_rle8:
        return bits == 8;
    case bmp_compression_rle4:
        return bits == 4;
    case compression_bitfields:
    case compression_alpha_bitfields:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

// Width and height as a picture can hold them.
uint16_t set_size(int64_t width, int64_t height, BmpLayout* layout) {
    layout->top_down = height < 0;
    if (height < 0) height = -height;
    if (width <= 0 || height == 0) return PICTURE_ERROR_BAD_DATA;
    if (width > 0xFFFF || height > 0xFFFF) return PICTURE_ERROR_TOO_LARGE;
    layout->width = static_cast<uint16_t>(width);
    layout->height = static_cast<uint16_t>(height);
    return PICTURE_OK;
}

} // namespace

uint16_t bmp_parse_headers(InputFile& file, BmpLayout* layout) {
    uint8_t header[bmp_file_header_size + largest_info_header] = {};
    if (!file.read(header, bmp_file_header_size + 4)) return PICTURE_ERROR_BAD_DATA;
    if (header[0] != 'B' || header[1] != 'M') return PICTURE_ERROR_BAD_DATA;
    layout->data_offset = read_u32(header + 10);
    const uint32_t info_size = read_u32(header + bmp_file_header_size);
    if (info_size != core_header_size && info_size < smallest_info_header) return PICTURE_ERROR_BAD_DATA;
    const uint32_t read_size = info_size < largest_info_header ? info_size : largest_info_header;
    if (!file.read(header + bmp_file_header_size + 4, read_size - 4)) return PICTURE_ERROR_BAD_DATA;
    const uint8_t* info = header + bmp_file_header_size;

    uint16_t planes = 0, sized = PICTURE_OK;
    if (info_size == core_header_size) {
        sized = set_size(read_u16(info + 4), read_u16(info + 6), layout);
        planes = read_u16(info + 8);
        layout->bits = read_u16(info + 10);
        layout->compression = bmp_compression_none;
        layout->palette_entry_size = 3;
    } else {
        sized = set_size(static_cast<int32_t>(read_u32(info + 4)), static_cast<int32_t>(read_u32(info + 8)),
                         layout);
        planes = read_u16(info + 12);
        layout->bits = read_u16(info + 14);
        layout->compression = read_u32(info + 16);
        layout->palette_entry_size = 4;
    }
    if (sized != PICTURE_OK) return sized;
    if (planes != 1) return PICTURE_ERROR_BAD_DATA;
    const uint16_t bits = layout->bits;
    if (bits == 16 || bits == 24 || bits == 32)
        layout->depth = 24;
    else if (bits == 1 || bits == 4 || bits == 8)
        layout->depth = bits;
    else
        return PICTURE_ERROR_BAD_MODE;
    if (!valid_compression(layout->compression, bits)) return PICTURE_ERROR_BAD_MODE;
    const bool run_length =
        layout->compression == bmp_compression_rle8 || layout->compression == bmp_compression_rle4;
    if (layout->top_down && run_length) return PICTURE_ERROR_BAD_DATA; // runs go bottom-up

    layout->palette_offset = bmp_file_header_size + info_size;
    layout->palette_entries = 0;
    if (layout->depth <= 8) {
        const uint32_t colours = info_size >= 36 ? read_u32(info + 32) : 0;
        const uint32_t most = 1u << bits;
        layout->palette_entries = static_cast<uint16_t>(colours == 0 || colours > most ? most : colours);
    }
    const uint64_t palette_end =
        layout->palette_offset + uint64_t{layout->palette_entries} * layout->palette_entry_size;
    if (palette_end > file.size() || layout->data_offset >= file.size() ||
        layout->data_offset < bmp_file_header_size + core_header_size)
        return PICTURE_ERROR_BAD_DATA;
    layout->stride = (static_cast<uint32_t>(layout->width) * bits + 31u) / 32u * 4u;
    return PICTURE_OK;
}
