/*
 * Writes an ILBM file in one forward pass and then patches two lengths. BMHD and CMAP have known
 * sizes, but those of FORM and BODY are known only once the rows are out, so both start as 0 and
 * are filled in with write_at. Each row from the source becomes bit planes, and each plane is
 * packed by itself or written as it is. A single buffer holds the row's planes and, behind them,
 * room for one packed plane.
 */
#include <cstring>

#include "modules/common/module_file.h"
#include "modules/common/packbits.h"
#include "modules/common/picture_layout.h"
#include "modules/iff/iff_codec.h"
#include "modules/iff/iff_form.h"

namespace {

constexpr uint32_t form_length_at = 4;

struct PlaneRows {
    uint16_t width;
    uint16_t planes;
    uint32_t plane_bytes; // a plane's row, padded to a 16-bit word
};

void write_chunk_header(OutputFile& out, const char* id, uint32_t length) {
    out.write(id, 4);
    out.put_be32(length);
}

// The fields add up to the 20 bytes announced in the chunk header, so adding or dropping one
// breaks the chunk.
void write_bitmap_header(OutputFile& out, const PictureInfo* info, bool packed) {
    write_chunk_header(out, "BMHD", iff_bitmap_header_size);
    out.put_be16(info->width);
    out.put_be16(info->height);
    out.put_be32(0); // x, y
    out.put(static_cast<uint8_t>(info->bits_per_pixel));
    out.put(0); // no mask
    out.put(packed ? iff_compression_byterun1 : 0);
    out.put(0);
    out.put_be16(0); // transparent colour
    out.put(1);      // square pixels
    out.put(1);
    out.put_be16(info->width);
    out.put_be16(info->height);
}

// The planes of one row: bit p of each pixel in plane p, leftmost pixel in
// the high bit, the bits past the width clear.
void split_planes(const uint8_t* pixels, const PlaneRows& rows, uint8_t* planes) {
    std::memset(planes, 0, rows.plane_bytes * rows.planes);
    for (uint16_t x = 0; x < rows.width; ++x) {
        const unsigned value = pixels[x];
        if (value == 0) continue;
        // Pixel 10 goes to byte 1 of its plane with bit 0x80 >> 2 = 0x20.
        const auto bit = static_cast<uint8_t>(0x80u >> (x % 8u));
        for (unsigned p = 0; p < rows.planes; ++p)
            if ((value >> p) & 1u) planes[p * rows.plane_bytes + x / 8u] |= bit;
    }
}

// The BODY's rows from the source; 0 or PICTURE_ERROR_CANCELLED.
uint16_t write_rows(OutputFile& out, const PictureInfo* info, PictureRowSource source, void* context,
                    const PlaneRows& rows, bool packed, uint8_t* planes) {
    uint8_t* encoded = planes + rows.plane_bytes * rows.planes;
    for (uint16_t y = 0; y < info->height; ++y) {
        const uint8_t* row = source(context, y);
        if (row == nullptr) return PICTURE_ERROR_CANCELLED;
        if (rows.planes == 1)
            std::memcpy(planes, row, info->bytes_per_row); // packed by the program
        else
            split_planes(row, rows, planes);
        // Packing stops at the end of each plane, so no run crosses into the next plane or row.
        for (unsigned p = 0; p < rows.planes; ++p) {
            const uint8_t* plane = planes + p * rows.plane_bytes;
            if (packed)
                out.write(encoded, packbits_encode(plane, rows.plane_bytes, encoded));
            else
                out.write(plane, rows.plane_bytes);
        }
    }
    return PICTURE_OK;
}

} // namespace

uint16_t iff_save(const KstvHostServices& host, const PictureInfo* info, const char* path,
                  PictureRowSource source, void* context, uint16_t options) {
    if (!picture_info_writable(info)) return PICTURE_ERROR_BAD_MODE;
    const PlaneRows rows{info->width, info->bits_per_pixel, (info->width + 15u) / 16u * 2u};
    const bool packed = (options & iff_uncompressed) == 0;
    OutputFile out(host);
    const uint16_t created = out.create(path);
    if (created != PICTURE_OK) return created;
    const uint32_t planes_size = rows.plane_bytes * rows.planes;
    auto* planes = static_cast<uint8_t*>(host.memory_alloc(planes_size + packbits_bound(rows.plane_bytes)));
    if (planes == nullptr) return PICTURE_ERROR_MEMORY;
    // split_planes clears the planes itself, but the 1-bit path only copies bytes_per_row bytes;
    // this zeroes the padding behind them when that is less than plane_bytes.
    std::memset(planes, 0, planes_size);

    write_chunk_header(out, "FORM", 0); // its length is known at the end
    out.write("ILBM", 4);
    write_bitmap_header(out, info, packed);
    // An even number for every depth from 1 (6 bytes) up, so the CMAP needs no pad byte.
    const uint32_t palette_size = 3u << info->bits_per_pixel;
    write_chunk_header(out, "CMAP", palette_size);
    out.write(info->palette, palette_size);
    const uint32_t body_at = out.position();
    write_chunk_header(out, "BODY", 0);
    const uint16_t result = write_rows(out, info, source, context, rows, packed, planes);
    host.memory_free(planes);
    if (result != PICTURE_OK) return result;

    // The 8 bytes of the BODY's own chunk header are not part of its length. A length of 101 is
    // stored as 101, while the pad byte after it counts toward the FORM's length below.
    const uint32_t body_length = out.position() - body_at - 8u;
    if (body_length % 2u == 1u) out.put(0);
    uint8_t length[4];
    store_be32(length, body_length);
    out.write_at(body_at + 4u, length, sizeof length);
    store_be32(length, out.position() - 8u);
    out.write_at(form_length_at, length, sizeof length);
    return out.finish();
}
