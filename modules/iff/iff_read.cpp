/*
 * Reads the info of an IFF picture and delivers its rows. Both entry points open the file and
 * parse its FORM afresh, so loading keeps no layout from an earlier info call and passes the newly
 * read size and depth to picture_loadable. It then pulls one stored row at a time through
 * PackBitsReader, turns it into one byte per pixel and lets deliver_rows work with the sink.
 */
#include <cstring>

#include "modules/common/module_file.h"
#include "modules/common/packbits.h"
#include "modules/common/picture_layout.h"
#include "modules/common/row_delivery.h"
#include "modules/iff/iff_codec.h"
#include "modules/iff/iff_form.h"

namespace {

uint16_t open_picture(InputFile& file, const char* path, IffLayout* layout) {
    const uint16_t opened = file.open(path);
    if (opened != PICTURE_OK) return opened;
    return iff_parse_form(file, layout);
}

// The CMAP's entries; a picture without one is grey, entries that a short
// CMAP leaves out are black, and an extra-half-brite picture's upper 32
// colours are the lower ones at half their brightness.
uint16_t read_palette(InputFile& file, const IffLayout& layout, uint8_t* palette) {
    if (layout.depth > 8) return PICTURE_OK;
    if (layout.palette_entries == 0) {
        grey_ramp(palette, static_cast<uint16_t>(1u << layout.depth));
        return PICTURE_OK;
    }
    if (!file.seek(layout.palette_offset) || !file.read(palette, layout.palette_entries * 3u))
        return PICTURE_ERROR_READ;
    // Entries 0 to 31 fill bytes 0 to 95 and their halves bytes 96 to 191; a component of 255
    // becomes 127.
    if (layout.half_brite)
        for (unsigned i = 0; i < 32 * 3; ++i) palette[32 * 3 + i] = static_cast<uint8_t>(palette[i] >> 1);
    return PICTURE_OK;
}

// One byte per pixel from a row's planes, plane p giving bit p; the bits
// past the width that fill the last word are left out.
void compose_planes(const uint8_t* planes, const IffLayout& layout, uint8_t* pixels) {
    std::memset(pixels, 0, layout.width);
    const uint32_t used_bytes = (layout.width + 7u) / 8u;
    for (unsigned p = 0; p < layout.planes; ++p) {
        // A mask plane lies behind the last colour plane, so this loop never reaches it.
        const uint8_t* plane = planes + p * layout.plane_bytes;
        const auto bit = static_cast<uint8_t>(1u << p);
        for (uint32_t i = 0; i < used_bytes; ++i) {
            const uint8_t byte = plane[i];
            // The pixels start at zero and bits are only ever added, so an empty byte leaves
            // nothing to do.
            if (byte == 0) continue;
            // At width 10 the second byte has 10 - 8 = 2 pixels left, so its lower six bits are
            // skipped.
            const uint32_t left = layout.width - i * 8u;
            const unsigned count = left < 8u ? left : 8u;
            uint8_t* out = pixels + i * 8u;
            for (unsigned b = 0; b < count; ++b)
                if (byte & (0x80u >> b)) out[b] |= bit;
        }
    }
}

} // namespace

uint16_t iff_read_info(const KstvHostServices& host, PictureInfo* info, const char* path) {
    InputFile file(host);
    IffLayout layout{};
    const uint16_t opened = open_picture(file, path, &layout);
    if (opened != PICTURE_OK) return opened;
    picture_info_set(info, layout.width, layout.height, layout.depth);
    return read_palette(file, layout, info->palette);
}

uint16_t iff_load(const KstvHostServices& host, PictureInfo* info, const char* path, PictureRowSink sink,
                  void* context, uint16_t) {
    InputFile file(host);
    IffLayout layout{};
    const uint16_t opened = open_picture(file, path, &layout);
    if (opened != PICTURE_OK) return opened;
    const uint16_t loadable = picture_loadable(*info, layout.width, layout.height, layout.depth);
    if (loadable != PICTURE_OK) return loadable;
    // One block holds the stored row, mask plane included, with the pixel row behind it.
    auto* stored = static_cast<uint8_t*>(host.memory_alloc(layout.row_bytes + layout.width));
    if (stored == nullptr) return PICTURE_ERROR_MEMORY;
    uint8_t* pixels = stored + layout.row_bytes;
    // Stays the result when the seek fails.
    uint16_t result = PICTURE_ERROR_READ;
    if (file.seek(layout.body_offset)) {
        PackBitsReader body(file, layout.body_end, layout.packed);
        result = deliver_rows(
            file, layout.height, pixels,
            [&] {
                // A whole stored row is consumed, mask bytes and padding too, so that the next
                // call starts at the next row.
                if (!body.fill(stored, layout.row_bytes)) return false;
                if (layout.chunky)
                    std::memcpy(pixels, stored, layout.width);
                else
                    compose_planes(stored, layout, pixels);
                return true;
            },
            sink, context);
    }
    host.memory_free(stored);
    return result;
}

const FormatCodec iff_codec = {iff_read_info, iff_load, iff_save};
