/*
 * Writes run-length encoded PCX files: 8-bit pictures as one plane of bytes, 4-bit ones as four
 * planes of one bit, others as one plane of one bit. pcx_save fetches each row from the source,
 * lays out its planes in a line buffer, then encodes and writes them one by one. An 8-bit palette
 * follows the image, where the reader looks for it.
 */
#include <cstring>

#include "modules/common/module_file.h"
#include "modules/common/picture_layout.h"
#include "modules/pcx/pcx_codec.h"
#include "modules/pcx/pcx_header.h"

namespace {

constexpr uint32_t longest_run = 63;

// Run-length encodes one plane's line into encoded (at most 2 x count
// bytes); runs end with the line. Returns the encoded length.
uint32_t encode_line(const uint8_t* line, uint32_t count, uint8_t* encoded) {
    uint8_t* out = encoded;
    uint32_t i = 0;
    while (i < count) {
        const uint8_t value = line[i];
        uint32_t run = 1;
        while (i + run < count && run < longest_run && line[i + run] == value) ++run;
        // A single byte with both top bits set would read back as a count, so it is stored as a
        // run of one: C1 becomes C1 C1. Three bytes of 05 become C3 05, and a lone 41 stays as it
        // is.
        if (run > 1 || (value & 0xC0) == 0xC0) *out++ = static_cast<uint8_t>(0xC0 | run);
        *out++ = value;
        i += run;
    }
    return static_cast<uint32_t>(out - encoded);
}

// Splits a row of one byte per pixel into four planes of one bit.
void split_planes(const uint8_t* pixels, uint16_t width, uint16_t bytes_per_line, uint8_t* planes) {
    // The loop only sets bits, so those of the previous row must be cleared first.
    std::memset(planes, 0, 4u * bytes_per_line);
    for (uint16_t x = 0; x < width; ++x) {
        // A pixel of value 5 at x = 10 sets bit 0x20 in byte 1 of planes 0 and 2.
        const auto bit = static_cast<uint8_t>(0x80u >> (x % 8));
        for (unsigned p = 0; p < 4; ++p)
            if ((pixels[x] >> p) & 1u) planes[p * bytes_per_line + x / 8] |= bit;
    }
}

} // namespace

uint16_t pcx_save(const KstvHostServices& host, const PictureInfo* info, const char* path,
                  PictureRowSource source, void* context, uint16_t) {
    if (!picture_info_writable(info)) return PICTURE_ERROR_BAD_MODE;
    const uint16_t depth = stored_depth(info->bits_per_pixel);
    const uint8_t bits = depth == 8 ? 8 : 1;
    const uint8_t planes = depth == 4 ? 4 : 1;
    const uint32_t needed = (static_cast<uint32_t>(info->width) * bits + 7u) / 8u;
    // Rounded up to an even count: a width of 17 at one bit needs 3 bytes and gets 4.
    const auto bytes_per_line = static_cast<uint16_t>(needed + needed % 2);
    const uint32_t line_size = static_cast<uint32_t>(bytes_per_line) * planes;

    OutputFile out(host);
    const uint16_t created = out.create(path);
    if (created != PICTURE_OK) return created;
    // The planes of one line, then room for one plane encoded.
    auto* line = static_cast<uint8_t*>(host.memory_alloc(line_size + 2u * bytes_per_line));
    if (line == nullptr) return PICTURE_ERROR_MEMORY;
    uint8_t header[pcx_header_size];
    pcx_build_header(info, bits, planes, bytes_per_line, header);
    out.write(header, sizeof header);
    // Keeps the padding of one-plane lines at zero, since the row copied in need not reach it.
    std::memset(line, 0, line_size);
    uint16_t result = PICTURE_OK;
    for (uint16_t y = 0; y < info->height; ++y) {
        const uint8_t* row = source(context, y);
        if (row == nullptr) {
            result = PICTURE_ERROR_CANCELLED;
            break;
        }
        if (planes == 4)
            split_planes(row, info->width, bytes_per_line, line);
        else
            std::memcpy(line, row, info->bytes_per_row);
        uint8_t* encoded = line + line_size;
        for (unsigned p = 0; p < planes; ++p)
            out.write(encoded, encode_line(line + p * bytes_per_line, bytes_per_line, encoded));
    }
    host.memory_free(line);
    // A cancelled picture returns here, without its palette and without finish.
    if (result != PICTURE_OK) return result;
    if (depth == 8) {
        out.put(pcx_palette_marker);
        out.write(info->palette, PICTURE_PALETTE_SIZE);
    }
    return out.finish();
}
