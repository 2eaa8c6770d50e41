/*
 * Places a 1-bit picture on a fixed 576 x 720 page and writes it packed, row by row. Size and
 * depth are checked before the file is created, so a refused picture creates none. With a
 * MacBinary header, 128 zero bytes hold its place until the data length is known, and the real
 * header is then written over them.
 */
#include <cstring>

#include "modules/common/module_file.h"
#include "modules/common/packbits.h"
#include "modules/common/picture_layout.h"
#include "modules/macpaint/macbinary.h"
#include "modules/macpaint/macpaint_codec.h"

namespace {

unsigned brightness(const uint8_t* rgb) {
    // Each term is rounded down by itself, so white comes to 76 + 150 + 28 = 254.
    return rgb[0] * 30u / 100u + rgb[1] * 59u / 100u + rgb[2] * 11u / 100u;
}

// A page row from a picture row packed 8 pixels a byte: the pixels of the
// darker colour set (black ink), the page past the picture clear.
void page_row(const uint8_t* row, uint16_t width, bool invert, uint8_t* page) {
    std::memset(page, 0, macpaint_row_bytes);
    const uint32_t bytes = (width + 7u) / 8u;
    for (uint32_t i = 0; i < bytes; ++i) page[i] = invert ? static_cast<uint8_t>(~row[i]) : row[i];
    // At width 10 the mask is 0xC0, keeping two pixels of the second byte. Inverting turns clear
    // spare bits into set ones, which would show as ink past the picture without this.
    if (width % 8u != 0) page[bytes - 1] &= static_cast<uint8_t>(0xFF00u >> (width % 8u));
}

// The packed rows of the page; 0 or PICTURE_ERROR_CANCELLED.
uint16_t write_page(OutputFile& out, const PictureInfo* info, PictureRowSource source, void* context,
                    uint8_t* page) {
    // Pixel value 1 is ink unless colour 0 is the darker one.
    const bool invert = brightness(info->palette) < brightness(info->palette + 3);
    uint8_t* encoded = page + macpaint_row_bytes;
    // All 720 rows are written; the source is asked only for those the picture has.
    for (uint16_t y = 0; y < macpaint_height; ++y) {
        if (y < info->height) {
            const uint8_t* row = source(context, y);
            if (row == nullptr) return PICTURE_ERROR_CANCELLED;
            page_row(row, info->width, invert, page);
        } else {
            std::memset(page, 0, macpaint_row_bytes);
        }
        out.write(encoded, packbits_encode(page, macpaint_row_bytes, encoded));
    }
    return PICTURE_OK;
}

} // namespace

uint16_t macpaint_save(const KstvHostServices& host, const PictureInfo* info, const char* path,
                       PictureRowSource source, void* context, uint16_t options) {
    if (!picture_info_writable(info)) return PICTURE_ERROR_BAD_MODE;
    if (info->width > macpaint_width || info->height > macpaint_height) return PICTURE_ERROR_TOO_LARGE;
    if (info->bits_per_pixel != 1) return PICTURE_ERROR_TOO_MANY_COLOURS;
    const bool macbinary = (options & macbinary_suppress) == 0;
    OutputFile out(host);
    const uint16_t created = out.create(path);
    if (created != PICTURE_OK) return created;
    auto* page =
        static_cast<uint8_t*>(host.memory_alloc(macpaint_row_bytes + packbits_bound(macpaint_row_bytes)));
    if (page == nullptr) return PICTURE_ERROR_MEMORY;

    uint8_t header[macpaint_header_size] = {};               // version 0: the standard patterns
    if (macbinary) out.write(header, macbinary_header_size); // filled in at the end
    out.write(header, sizeof header);
    const uint16_t result = write_page(out, info, source, context, page);
    host.memory_free(page);
    if (result != PICTURE_OK) return result;
    if (macbinary) {
        // Taken before the padding, so the header states the true length. A fork of 1000 bytes
        // ends at 1128 and gets 24 zeros, up to 1152.
        const uint32_t data_length = out.position() - macbinary_header_size;
        while (out.position() % macbinary_block != 0) out.put(0);
        // Reuses the first 128 bytes of the MacPaint header array, which has been written out by
        // now.
        macbinary_build(data_length, header);
        out.write_at(0, header, macbinary_header_size);
    }
    return out.finish();
}
