/*
 * Reads PCX pictures: pcx_read_info fills in size, depth and palette, and pcx_load decodes the
 * pixels row by row. Both open the file anew through open_picture, which leaves it just after the
 * header, where the image data start. Loading pulls each plane of a line through one RunDecoder,
 * merges the planes into one byte per pixel and has the row delivered to the sink.
 */
#include <cstring>

#include "modules/common/module_file.h"
#include "modules/common/picture_layout.h"
#include "modules/common/row_delivery.h"
#include "modules/pcx/pcx_codec.h"
#include "modules/pcx/pcx_header.h"

namespace {

// Opens the file and reads its header; 0 or an error code.
uint16_t open_picture(InputFile& file, const char* path, PcxLayout* layout) {
    const uint16_t opened = file.open(path);
    if (opened != PICTURE_OK) return opened;
    uint8_t header[pcx_header_size];
    if (!file.read(header, sizeof header)) return file.short_read_error();
    return pcx_parse_header(header, layout);
}

// A table whose compared entries are all one colour counts as no palette, as in a header left at
// zero.
bool all_entries_equal(const uint8_t* palette, uint16_t count) {
    for (uint16_t i = 1; i < count; ++i)
        if (std::memcmp(palette, palette + i * 3, 3) != 0) return false;
    return true;
}

// The palette: after the image for 8 bits (a grey ramp when it is missing),
// else in the header, with the standard colours for files that hold none.
uint16_t read_palette(InputFile& file, const uint8_t* header_palette, const PcxLayout& layout,
                      uint8_t* palette) {
    if (layout.depth == 8) {
        uint8_t tail[pcx_tail_palette_size];
        // The block must fit behind the header, so the file needs at least 128 + 769 = 897 bytes.
        // The marker is checked because without a palette these last bytes are image data.
        if (file.size() >= pcx_header_size + sizeof tail && file.seek(file.size() - pcx_tail_palette_size) &&
            file.read(tail, sizeof tail) && tail[0] == pcx_palette_marker) {
            std::memcpy(palette, tail + 1, PICTURE_PALETTE_SIZE);
        } else {
            // A short file or a wrong marker leads to the grey ramp; only a failed host read is an
            // error.
            if (file.failed()) return PICTURE_ERROR_READ;
            grey_ramp(palette, 256);
        }
        return file.seek(pcx_header_size) ? PICTURE_OK : PICTURE_ERROR_READ;
    }
    if (layout.depth == 24) return PICTURE_OK;
    const auto count = static_cast<uint16_t>(1u << layout.depth);
    const bool without_palette =
        layout.version == 0 || layout.version == 3 || all_entries_equal(header_palette, count);
    if (!without_palette)
        std::memcpy(palette, header_palette, 48);
    else if (count == 2)
        grey_ramp(palette, 2);
    else
        std::memcpy(palette, pc_colours, 48);
    return PICTURE_OK;
}

// The run-length stream of the image; a run may go on into the next line.
class RunDecoder {
public:
    RunDecoder(InputFile& file, bool run_length) : file_(file), run_length_(run_length) {}
    // Fills count bytes (discarded when out is null); false when the data end.
    bool fill(uint8_t* out, uint32_t count) {
        while (count > 0) {
            if (left_ == 0 && !next_run()) return false;
            // What a run has beyond this request stays in left_ for the next call: a run of 10
            // with 4 bytes wanted leaves 6.
            const uint32_t take = left_ < count ? left_ : count;
            if (out != nullptr) {
                // Single bytes dominate noisy pictures; a store beats a call.
                if (take == 1)
                    *out = value_;
                else
                    std::memset(out, value_, take);
                out += take;
            }
            left_ -= take;
            count -= take;
        }
        return true;
    }

private:
    bool next_run() {
        const int byte = file_.get();
        if (byte < 0) return false;
        // With the top two bits set, the byte holds a count in its low six bits and the value
        // follows: C5 07 gives five bytes of 07, while 41 stands for itself. A count of zero
        // yields nothing, and fill then asks for the next run.
        if (!run_length_ || (byte & 0xC0) != 0xC0) {
            value_ = static_cast<uint8_t>(byte);
            left_ = 1;
            return true;
        }
        const int value = file_.get();
        if (value < 0) return false;
        value_ = static_cast<uint8_t>(value);
        left_ = static_cast<uint32_t>(byte & 0x3F);
        return true;
    }

    InputFile& file_;
    bool run_length_;
    uint8_t value_ = 0;
    uint32_t left_ = 0;
};

// One byte per pixel from the planes of one scan line.
void compose_pixels(const PcxLayout& layout, const uint8_t* planes, uint8_t* pixels) {
    if (layout.planes == 1) {
        unpack_pixels(planes, layout.width, layout.bits, pixels);
        return;
    }
    // Pixels start at the high bits of a byte, and plane p supplies the value's bits from p * bits
    // up. With 1 bit and 4 planes, pixel 10 comes from byte 1 of each plane with shift 5.
    const unsigned bits = layout.bits, per_byte = 8 / bits, mask = (1u << bits) - 1u;
    for (uint16_t x = 0; x < layout.width; ++x) {
        const unsigned shift = 8 - bits * (x % per_byte + 1);
        unsigned value = 0;
        for (unsigned p = 0; p < layout.planes; ++p)
            value |= ((planes[p * layout.line_bytes + x / per_byte] >> shift) & mask) << (p * bits);
        pixels[x] = static_cast<uint8_t>(value);
    }
}

} // namespace

uint16_t pcx_read_info(const KstvHostServices& host, PictureInfo* info, const char* path) {
    InputFile file(host);
    PcxLayout layout{};
    const uint16_t opened = open_picture(file, path, &layout);
    if (opened != PICTURE_OK) return opened;
    uint8_t header_palette[48];
    // open_picture keeps the header to itself, so the 48 palette bytes at offset 16 are read
    // again.
    if (!file.seek(16) || !file.read(header_palette, sizeof header_palette)) return file.short_read_error();
    picture_info_set(info, layout.width, layout.height, layout.depth);
    return read_palette(file, header_palette, layout, info->palette);
}

uint16_t pcx_load(const KstvHostServices& host, PictureInfo* info, const char* path, PictureRowSink sink,
                  void* context, uint16_t) {
    InputFile file(host);
    PcxLayout layout{};
    const uint16_t opened = open_picture(file, path, &layout);
    if (opened != PICTURE_OK) return opened;
    const uint16_t loadable = picture_loadable(*info, layout.width, layout.height, layout.depth);
    if (loadable != PICTURE_OK) return loadable;
    // One block holds the planes of a line, line_bytes apart without padding, and then the
    // finished row.
    const uint32_t plane_bytes = static_cast<uint32_t>(layout.line_bytes) * layout.planes;
    auto* buffer = static_cast<uint8_t*>(host.memory_alloc(plane_bytes + layout.width));
    if (buffer == nullptr) return PICTURE_ERROR_MEMORY;
    uint8_t* pixels = buffer + plane_bytes;
    RunDecoder decoder(file, layout.run_length);
    // Stored bytes beyond what the width needs; they must still be decoded to keep the stream in
    // step. bytes_per_line must not be below line_bytes, or the unsigned difference would wrap.
    const uint32_t padding = layout.bytes_per_line - layout.line_bytes;
    const uint16_t result = deliver_rows(
        file, layout.height, pixels,
        [&] {
            for (unsigned p = 0; p < layout.planes; ++p)
                if (!decoder.fill(buffer + p * layout.line_bytes, layout.line_bytes) ||
                    !decoder.fill(nullptr, padding))
                    return false;
            compose_pixels(layout, buffer, pixels);
            return true;
        },
        sink, context);
    host.memory_free(buffer);
    return result;
}

const FormatCodec pcx_codec = {pcx_read_info, pcx_load, pcx_save};
