#include <algorithm>
#include <cstring>

#include "modules/common/picture_layout.h"
#include "modules/png/png_codec.h"
#include "modules/png/png_stream.h"

namespace {

// The depth a PNG gives the program: its bits for palette images and
// greyscale of up to 8 bits, 24 for every other kind.
uint16_t picture_depth(const spng_ihdr& ihdr) {
    const bool indexed = ihdr.color_type == SPNG_COLOR_TYPE_INDEXED;
    const bool grey = ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE && ihdr.bit_depth <= 8;
    return indexed || grey ? ihdr.bit_depth : 24;
}

// A PNG file ends with its IEND chunk; libspng does not look at the
// chunk's checksum, so without this a file cut inside it would load. Bytes
// some writers leave after IEND are accepted, as other readers accept them,
// when the whole chunk stands within the file's last tail_size bytes.
uint16_t open_file(InputFile& file, const char* path) {
    static constexpr uint32_t iend_size = 12, tail_size = 4096;
    static constexpr uint8_t iend[iend_size] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    const uint16_t opened = file.open(path);
    if (opened != PICTURE_OK) return opened;
    const uint32_t tail_length = file.size() < tail_size ? file.size() : tail_size;
    uint8_t tail[tail_size];
    if (!file.seek(file.size() - tail_length) || !file.read(tail, tail_length) || !file.seek(0))
        return file.failed() ? PICTURE_ERROR_READ : PICTURE_ERROR_BAD_DATA;
    if (std::search(tail, tail + tail_length, iend, iend + iend_size) == tail + tail_length)
        return PICTURE_ERROR_BAD_DATA;
    return PICTURE_OK;
}

uint16_t read_header(const PngStream& png, spng_ihdr* ihdr) {
    if (png.ctx() == nullptr) return PICTURE_ERROR_MEMORY;
    const int result = spng_get_ihdr(png.ctx(), ihdr);
    return result == 0 ? PICTURE_OK : png.error(result);
}

// A missing PLTE in a palette image is damage; entries it lacks are black.
uint16_t read_palette(const PngStream& png, const spng_ihdr& ihdr, uint8_t* palette) {
    const uint16_t depth = picture_depth(ihdr);
    if (depth == 24) return PICTURE_OK;
    if (ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE) {
        grey_ramp(palette, static_cast<uint16_t>(1u << depth));
        return PICTURE_OK;
    }
    spng_plte plte{};
    const int result = spng_get_plte(png.ctx(), &plte);
    if (result != 0) return png.error(result);
    for (uint32_t i = 0; i < plte.n_entries; ++i) {
        palette[i * 3] = plte.entries[i].red;
        palette[i * 3 + 1] = plte.entries[i].green;
        palette[i * 3 + 2] = plte.entries[i].blue;
    }
    return PICTURE_OK;
}

// Rows one at a time as they are decoded.
uint16_t deliver_progressive(const PngStream& png, uint32_t row_bytes, const spng_ihdr& ihdr, uint8_t* packed,
                             uint8_t* pixels, PictureRowSink sink, void* context) {
    int result = spng_decode_image(png.ctx(), nullptr, 0, SPNG_FMT_PNG, SPNG_DECODE_PROGRESSIVE);
    for (uint32_t y = 0; y < ihdr.height && result == 0; ++y) {
        result = spng_decode_row(png.ctx(), packed, row_bytes);
        if (result != 0 && !(result == SPNG_EOI && y + 1 == ihdr.height)) break;
        unpack_pixels(packed, static_cast<uint16_t>(ihdr.width), ihdr.bit_depth, pixels);
        if (sink(context, pixels, static_cast<uint16_t>(y)) == 0) return PICTURE_ERROR_CANCELLED;
        result = 0;
    }
    // The chunks after the image, up to IEND: a file cut after its image data is damaged.
    if (result == 0) result = spng_decode_chunks(png.ctx());
    return result == 0 ? PICTURE_OK : png.error(result);
}

// Adam7: where the pixels of each pass's reduced rows go.
constexpr uint8_t pass_left[7] = {0, 4, 0, 2, 0, 1, 0}, pass_dx[7] = {8, 8, 4, 4, 2, 2, 1};
constexpr uint8_t pass_top[7] = {0, 0, 4, 0, 2, 0, 1}, pass_dy[7] = {8, 8, 8, 4, 4, 2, 2};

// The reduced rows of every pass as they are stored, put in place in the
// image (one byte per pixel); an interlaced picture is complete only after
// its last pass.
uint16_t decode_interlaced(const PngStream& png, uint32_t row_bytes, const spng_ihdr& ihdr, uint8_t* packed,
                           uint8_t* pixels, uint8_t* image) {
    int result = spng_decode_image(png.ctx(), nullptr, 0, SPNG_FMT_PNG, SPNG_DECODE_PROGRESSIVE);
    while (result == 0) {
        spng_row_info row{};
        result = spng_get_row_info(png.ctx(), &row);
        if (result != 0 || row.pass < 0 || row.pass > 6) break;
        result = spng_decode_scanline(png.ctx(), packed, row_bytes);
        if (result != 0 && result != SPNG_EOI) break;
        const auto pass = static_cast<unsigned>(row.pass);
        const uint32_t y = pass_top[pass] + row.scanline_idx * pass_dy[pass];
        const uint32_t count = (ihdr.width - pass_left[pass] + pass_dx[pass] - 1) / pass_dx[pass];
        if (y >= ihdr.height || pass_left[pass] >= ihdr.width) return PICTURE_ERROR_BAD_DATA;
        unpack_pixels(packed, static_cast<uint16_t>(count), ihdr.bit_depth, pixels);
        uint8_t* out = image + uint64_t{y} * ihdr.width + pass_left[pass];
        for (uint32_t i = 0; i < count; ++i) out[i * pass_dx[pass]] = pixels[i];
        if (result == SPNG_EOI) {
            result = spng_decode_chunks(png.ctx());
            break;
        }
    }
    return result == 0 ? PICTURE_OK : png.error(result);
}

} // namespace

uint16_t png_read_info(const KstvHostServices& host, PictureInfo* info, const char* path) {
    InputFile file(host);
    const uint16_t opened = open_file(file, path);
    if (opened != PICTURE_OK) return opened;
    PngStream png(file);
    spng_ihdr ihdr{};
    const uint16_t header = read_header(png, &ihdr);
    if (header != PICTURE_OK) return header;
    picture_info_set(info, static_cast<uint16_t>(ihdr.width), static_cast<uint16_t>(ihdr.height),
                     picture_depth(ihdr));
    return read_palette(png, ihdr, info->palette);
}

uint16_t png_load(const KstvHostServices& host, PictureInfo* info, const char* path, PictureRowSink sink,
                  void* context, uint16_t) {
    InputFile file(host);
    const uint16_t opened = open_file(file, path);
    if (opened != PICTURE_OK) return opened;
    PngStream png(file);
    spng_ihdr ihdr{};
    uint16_t result = read_header(png, &ihdr);
    if (result != PICTURE_OK) return result;
    result = picture_loadable(*info, static_cast<uint16_t>(ihdr.width), static_cast<uint16_t>(ihdr.height),
                              picture_depth(ihdr));
    if (result != PICTURE_OK) return result;
    const uint32_t row_bytes = (ihdr.width * ihdr.bit_depth + 7u) / 8u;
    const bool interlaced = ihdr.interlace_method != SPNG_INTERLACE_NONE;
    const uint64_t image_size = interlaced ? uint64_t{ihdr.width} * ihdr.height : 0;
    if (image_size + row_bytes + ihdr.width > 0xFFFFFFFFu) return PICTURE_ERROR_MEMORY;
    auto* buffer =
        static_cast<uint8_t*>(host.memory_alloc(static_cast<uint32_t>(image_size + row_bytes + ihdr.width)));
    if (buffer == nullptr) return PICTURE_ERROR_MEMORY;
    uint8_t* pixels = buffer + row_bytes;
    uint8_t* image = pixels + ihdr.width;
    if (!interlaced) {
        result = deliver_progressive(png, row_bytes, ihdr, buffer, pixels, sink, context);
    } else {
        std::memset(image, 0, image_size);
        result = decode_interlaced(png, row_bytes, ihdr, buffer, pixels, image);
        for (uint32_t y = 0; y < ihdr.height && result == PICTURE_OK; ++y)
            if (sink(context, image + uint64_t{y} * ihdr.width, static_cast<uint16_t>(y)) == 0)
                result = PICTURE_ERROR_CANCELLED;
    }
    host.memory_free(buffer);
    return result;
}

const FormatCodec png_codec = {png_read_info, png_load, png_save};
