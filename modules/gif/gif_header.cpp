/*
 * Reads a GIF file in one forward pass up to the pixel data of its first image. gif_parse_header
 * takes the signature and screen fields, an optional colour table, then skips extensions with
 * gif_skip_sub_blocks until an image separator comes. The image's own fields and table follow, and
 * the picture size is settled last. The layout and palette may be partly filled when an error is
 * returned.
 */
#include "modules/gif/gif_header.h"

#include <cstring>

#include "modules/common/module_file.h"
#include "modules/common/picture_layout.h"

namespace {

constexpr int extension_introducer = 0x21;
constexpr int image_separator = 0x2C;
constexpr uint8_t table_present = 0x80;
constexpr uint8_t interlace_flag = 0x40;
constexpr uint8_t smallest_code_size = 2;
constexpr uint8_t largest_code_size = 8;

// A colour table of 2^bits entries into the palette.
bool read_table(InputFile& file, uint8_t flags, uint16_t* depth, uint8_t* palette) {
    *depth = static_cast<uint16_t>((flags & 7u) + 1u);
    // Three bytes per entry: flags ending in 7 give depth 8 and 3 << 8 = 768 bytes, which the
    // caller's palette must be able to hold.
    return file.read(palette, 3u << *depth);
}

} // namespace

bool gif_skip_sub_blocks(InputFile& file) {
    for (;;) {
        const int length = file.get();
        // Length 0 is the terminator and a success; a negative value means that no byte could be
        // read.
        if (length <= 0) return length == 0;
        if (!file.skip(static_cast<uint32_t>(length))) return false;
    }
}

uint16_t gif_parse_header(InputFile& file, GifLayout* layout, uint8_t* palette) {
    uint8_t screen[13];
    if (!file.read(screen, sizeof screen)) return file.short_read_error();
    if (std::memcmp(screen, "GIF87a", 6) != 0 && std::memcmp(screen, "GIF89a", 6) != 0)
        return PICTURE_ERROR_BAD_DATA;
    const uint16_t screen_width = read_u16(screen + 6), screen_height = read_u16(screen + 8);
    layout->background = screen[11];
    // This depth stands unless a table replaces it, and it matches the 256 grey entries filled in
    // below.
    layout->depth = 8;
    bool has_table = (screen[10] & table_present) != 0;
    if (has_table && !read_table(file, screen[10], &layout->depth, palette)) return file.short_read_error();
    for (;;) {
        const int block = file.get();
        if (block == extension_introducer) {
            // One label byte stands between the introducer and the sub-blocks; its value does not
            // matter, as every extension is skipped alike.
            if (file.get() < 0 || !gif_skip_sub_blocks(file)) return file.short_read_error();
        } else if (block == image_separator) {
            break;
        } else {
            // The trailer before any image, another byte, or the end of the file.
            return file.failed() ? PICTURE_ERROR_READ : PICTURE_ERROR_BAD_DATA;
        }
    }
    uint8_t image[9];
    if (!file.read(image, sizeof image)) return file.short_read_error();
    layout->left = read_u16(image);
    layout->top = read_u16(image + 2);
    layout->frame_width = read_u16(image + 4);
    layout->frame_height = read_u16(image + 6);
    layout->interlaced = (image[8] & interlace_flag) != 0;
    if ((image[8] & table_present) != 0) {
        // The image's own table overwrites the palette from entry 0 and replaces the depth, so it
        // wins over the screen's table.
        if (!read_table(file, image[8], &layout->depth, palette)) return file.short_read_error();
        has_table = true;
    }
    if (!has_table) grey_ramp(palette, 256);
    const int code_size = file.get();
    if (code_size < 0) return file.short_read_error();
    if (code_size < smallest_code_size || code_size > largest_code_size || layout->frame_width == 0 ||
        layout->frame_height == 0)
        return PICTURE_ERROR_BAD_DATA;
    layout->code_size = static_cast<uint8_t>(code_size);
    // The index must lie inside the table in force: with depth 2, a background of 7 becomes 0.
    if (layout->background >= 1u << layout->depth) layout->background = 0;
    // The sums are formed in 32 bits because two 16-bit values can exceed 65535, the largest size
    // the layout's fields hold.
    const uint32_t right = uint32_t{layout->left} + layout->frame_width;
    const uint32_t bottom = uint32_t{layout->top} + layout->frame_height;
    if (right > 0xFFFF || bottom > 0xFFFF) return PICTURE_ERROR_TOO_LARGE;
    layout->width = static_cast<uint16_t>(right > screen_width ? right : screen_width);
    layout->height = static_cast<uint16_t>(bottom > screen_height ? bottom : screen_height);
    return PICTURE_OK;
}
