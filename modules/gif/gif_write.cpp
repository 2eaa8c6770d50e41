/*
 * Writes a picture as a single-image GIF, pulling its rows one at a time from the caller's source.
 * The screen descriptor, palette and image descriptor go out first, then each row is turned into
 * one byte per pixel and passed to the LZW encoder, and a trailer byte closes the file. One
 * allocation serves the whole run, the encoder's table in front and the pixel row behind it.
 */
#include "modules/common/module_file.h"
#include "modules/common/picture_layout.h"
#include "modules/gif/gif_codec.h"
#include "modules/gif/gif_lzw.h"

namespace {

void write_headers(OutputFile& out, const PictureInfo* info, uint16_t options) {
    // The version is the only difference between the two variants written.
    out.write((options & gif_87a_option) != 0 ? "GIF87a" : "GIF89a", 6);
    const uint16_t depth = info->bits_per_pixel;
    out.put_u16(info->width);
    out.put_u16(info->height);
    // The size fields hold depth minus one: a 4-bit picture gives 0x80 | 0x30 | 3 = 0xB3 and a
    // table of 3 << 4 = 48 bytes.
    out.put(static_cast<uint8_t>(0x80 | (depth - 1) << 4 | (depth - 1))); // global table of 2^depth
    out.put(0);                                                           // background
    out.put(0);                                                           // aspect ratio not given
    out.write(info->palette, 3u << depth);
    out.put(0x2C);
    out.put_u16(0);
    out.put_u16(0);
    out.put_u16(info->width);
    out.put_u16(info->height);
    out.put(0); // no local table, not interlaced
}

} // namespace

uint16_t gif_save(const KstvHostServices& host, const PictureInfo* info, const char* path,
                  PictureRowSource source, void* context, uint16_t options) {
    if (!picture_info_writable(info)) return PICTURE_ERROR_BAD_MODE;
    OutputFile out(host);
    const uint16_t created = out.create(path);
    if (created != PICTURE_OK) return created;
    auto* buffer = static_cast<uint8_t*>(host.memory_alloc(gif_encoder_table_size + info->width));
    if (buffer == nullptr) return PICTURE_ERROR_MEMORY;
    uint8_t* pixels = buffer + gif_encoder_table_size;
    write_headers(out, info, options);
    const uint16_t depth = info->bits_per_pixel;
    uint16_t result = PICTURE_OK;
    {
        // GIF's smallest LZW code size is 2, so 1-bit pictures are raised to it. The inner block
        // ends the encoder's life before the buffer it works in is freed.
        GifLzwEncoder encoder(out, static_cast<uint8_t>(depth < 2 ? 2 : depth), buffer);
        for (uint16_t y = 0; y < info->height; ++y) {
            const uint8_t* row = source(context, y);
            if (row == nullptr) {
                result = PICTURE_ERROR_CANCELLED;
                break;
            }
            // 1-bit rows come packed; deeper ones keep their low bits.
            if (depth == 1)
                unpack_pixels(row, info->width, 1, pixels);
            else
                for (uint16_t x = 0; x < info->width; ++x)
                    pixels[x] = static_cast<uint8_t>(row[x] & ((1u << depth) - 1u));
            encoder.add(pixels, info->width);
        }
        if (result == PICTURE_OK) encoder.finish();
    }
    host.memory_free(buffer);
    if (result != PICTURE_OK) return result;
    out.put(0x3B);
    return out.finish();
}
