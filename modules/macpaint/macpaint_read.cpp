/*
 * Finds the packed rows of a MacPaint file and delivers the page as one byte per pixel. The info
 * and load calls share open_picture, which settles where the data fork starts and ends, with or
 * without a MacBinary header. Size and depth are the same for every file, so the info call needs
 * nothing from the rows. Loading unpacks 72 bytes at a time and expands them to 576 pixels for
 * deliver_rows.
 */
#include <cstring>

#include "modules/common/module_file.h"
#include "modules/common/packbits.h"
#include "modules/common/picture_layout.h"
#include "modules/common/row_delivery.h"
#include "modules/macpaint/macbinary.h"
#include "modules/macpaint/macpaint_codec.h"

namespace {

constexpr uint32_t highest_version = 3;

struct MacPaintData {
    uint32_t rows_offset; // the packed rows
    uint32_t end;         // of the data fork
};

// Finds the MacPaint data, behind a MacBinary header or at the start, and
// checks the header's version; 0, PICTURE_ERROR_BAD_DATA or a read error.
uint16_t open_picture(InputFile& file, const char* path, MacPaintData* data) {
    const uint16_t opened = file.open(path);
    if (opened != PICTURE_OK) return opened;
    uint8_t header[macbinary_header_size];
    // Files of less than 128 bytes stop here, which also keeps the subtraction of the header size
    // below from wrapping.
    if (!file.read(header, sizeof header)) return file.short_read_error();
    uint32_t start = 0, end = file.size();
    if (macbinary_detect(header)) {
        const uint32_t length = macbinary_data_length(header);
        if (length > file.size() - macbinary_header_size) return PICTURE_ERROR_BAD_DATA; // cut off
        start = macbinary_header_size;
        end = start + length;
    }
    // A MacBinary header that gives a length of 400 fails here, as the fork can't hold the
    // 512-byte header.
    if (end - start < macpaint_header_size) return PICTURE_ERROR_BAD_DATA;
    uint8_t version[4];
    // The detection read has moved the file on, so the position goes back to the data fork's first
    // byte.
    if (!file.seek(start) || !file.read(version, sizeof version)) return PICTURE_ERROR_READ;
    if (read_be32(version) > highest_version) return PICTURE_ERROR_BAD_DATA;
    data->rows_offset = start + macpaint_header_size;
    // Bounds the row reader, so that padding or another fork behind the data is not taken for
    // rows.
    data->end = end;
    return PICTURE_OK;
}

} // namespace

uint16_t macpaint_read_info(const KstvHostServices& host, PictureInfo* info, const char* path) {
    InputFile file(host);
    MacPaintData data{};
    const uint16_t opened = open_picture(file, path, &data);
    if (opened != PICTURE_OK) return opened;
    picture_info_set(info, macpaint_width, macpaint_height, 1);
    std::memset(info->palette, 255, 3); // a clear bit is white paper, a set bit black ink
    std::memset(info->palette + 3, 0, 3);
    return PICTURE_OK;
}

uint16_t macpaint_load(const KstvHostServices& host, PictureInfo* info, const char* path, PictureRowSink sink,
                       void* context, uint16_t) {
    InputFile file(host);
    MacPaintData data{};
    const uint16_t opened = open_picture(file, path, &data);
    if (opened != PICTURE_OK) return opened;
    const uint16_t loadable = picture_loadable(*info, macpaint_width, macpaint_height, 1);
    if (loadable != PICTURE_OK) return loadable;
    // 72 packed bytes, then 576 pixel bytes.
    auto* packed = static_cast<uint8_t*>(host.memory_alloc(macpaint_row_bytes + macpaint_width));
    if (packed == nullptr) return PICTURE_ERROR_MEMORY;
    uint8_t* pixels = packed + macpaint_row_bytes;
    uint16_t result = PICTURE_ERROR_READ;
    if (file.seek(data.rows_offset)) {
        PackBitsReader rows(file, data.end, true);
        result = deliver_rows(
            file, macpaint_height, pixels,
            [&] {
                if (!rows.fill(packed, macpaint_row_bytes)) return false;
                unpack_pixels(packed, macpaint_width, 1, pixels);
                return true;
            },
            sink, context);
    }
    host.memory_free(packed);
    return result;
}

const FormatCodec macpaint_codec = {macpaint_read_info, macpaint_load, macpaint_save};
