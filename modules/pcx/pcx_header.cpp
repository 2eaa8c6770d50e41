/*
 * Translates between the PCX file header and the program's own values, with numbers stored low
 * byte first. Parsing fills a PcxLayout whose bits and planes must match an entry in the table of
 * kinds; building describes a version 5, run-length encoded file.
 */
#include "modules/pcx/pcx_header.h"

#include <cstring>

#include "modules/common/module_file.h"

namespace {

constexpr uint8_t manufacturer = 0x0A;

// Bits and planes of the kinds that can be read, with the depth reported.
struct PcxKind {
    uint8_t bits, planes;
    uint16_t depth;
};
constexpr PcxKind kinds[] = {
    {1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {1, 4, 4}, {2, 1, 2}, {4, 1, 4}, {8, 1, 8}, {8, 3, 24}, {8, 4, 24},
};

void put_u16(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

} // namespace

uint16_t pcx_parse_header(const uint8_t* header, PcxLayout* layout) {
    const uint8_t version = header[1];
    if (header[0] != manufacturer || header[2] > 1 || version == 1 || version > 5)
        return PICTURE_ERROR_BAD_DATA;
    const uint16_t xmin = read_u16(header + 4), ymin = read_u16(header + 6);
    const uint16_t xmax = read_u16(header + 8), ymax = read_u16(header + 10);
    // Corners are inclusive, so a difference of 0xFFFF would mean 65536 pixels and wrap to 0 in
    // the 16-bit width.
    if (xmax < xmin || ymax < ymin || xmax - xmin == 0xFFFF || ymax - ymin == 0xFFFF)
        return PICTURE_ERROR_BAD_DATA;
    layout->width = static_cast<uint16_t>(xmax - xmin + 1);
    layout->height = static_cast<uint16_t>(ymax - ymin + 1);
    layout->version = version;
    layout->run_length = header[2] == 1;
    layout->bits = header[3];
    layout->planes = header[65];
    layout->bytes_per_line = read_u16(header + 66);
    // 0 marks a kind that is not in the table, as no entry has that depth.
    layout->depth = 0;
    for (const PcxKind& kind : kinds)
        if (kind.bits == layout->bits && kind.planes == layout->planes) layout->depth = kind.depth;
    if (layout->depth == 0) return PICTURE_ERROR_BAD_MODE;
    // Bytes that hold pixels in one plane's line: 10 pixels of 1 bit need (10 + 7) / 8 = 2. The
    // file's bytes_per_line may be larger, and since needed can't exceed it after the check, the
    // cast loses nothing.
    const uint32_t needed = (static_cast<uint32_t>(layout->width) * layout->bits + 7u) / 8u;
    if (layout->bytes_per_line < needed) return PICTURE_ERROR_BAD_DATA;
    layout->line_bytes = static_cast<uint16_t>(needed);
    return PICTURE_OK;
}

void pcx_build_header(const PictureInfo* info, uint8_t bits, uint8_t planes, uint16_t bytes_per_line,
                      uint8_t* header) {
    // Leaves the left and top corner at 0, so the right and bottom ones are width - 1 and height -
    // 1.
    std::memset(header, 0, pcx_header_size);
    header[0] = manufacturer;
    header[1] = 5;
    header[2] = 1;
    header[3] = bits;
    put_u16(header + 8, static_cast<uint16_t>(info->width - 1));
    put_u16(header + 10, static_cast<uint16_t>(info->height - 1));
    put_u16(header + 12, 72);
    put_u16(header + 14, 72);
    // The header has room for 16 colours of three bytes.
    std::memcpy(header + 16, info->palette, 48);
    header[65] = planes;
    put_u16(header + 66, bytes_per_line);
    put_u16(header + 68, 1); // colour palette
}
