#include "tools/convert/truecolour_image.h"

#include <spng.h>
#include <tiffio.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

enum class Kind { none, png, tiff, bmp };

Kind kind_of(const std::vector<uint8_t>& start) {
    if (start.size() >= 8 && std::memcmp(start.data(), "\x89PNG\r\n\x1a\n", 8) == 0) return Kind::png;
    if (start.size() >= 4 &&
        (std::memcmp(start.data(), "II*\0", 4) == 0 || std::memcmp(start.data(), "MM\0*", 4) == 0))
        return Kind::tiff;
    if (start.size() >= 2 && start[0] == 'B' && start[1] == 'M') return Kind::bmp;
    return Kind::none;
}

std::vector<uint8_t> file_bytes(const std::string& path, size_t most) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes;
    for (char c; bytes.size() < most && in.get(c);) bytes.push_back(static_cast<uint8_t>(c));
    return bytes;
}

bool read_png(const std::string& path, TruecolourImage* image) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    spng_ctx* ctx = spng_ctx_new(0);
    spng_ihdr ihdr{};
    size_t size = 0;
    bool read = ctx != nullptr && spng_set_png_file(ctx, file) == 0 && spng_get_ihdr(ctx, &ihdr) == 0 &&
                spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size) == 0;
    if (read) {
        image->width = ihdr.width;
        image->height = ihdr.height;
        image->rgba.resize(size);
        read = spng_decode_image(ctx, image->rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) == 0;
    }
    spng_ctx_free(ctx);
    std::fclose(file);
    return read;
}

bool read_tiff(const std::string& path, TruecolourImage* image) {
    TIFF* tiff = TIFFOpen(path.c_str(), "r");
    if (tiff == nullptr) return false;
    uint32_t width = 0, height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    std::vector<uint32_t> raster(size_t{width} * height);
    const bool read = !raster.empty() && TIFFReadRGBAImageOriented(tiff, width, height, raster.data(),
                                                                   ORIENTATION_TOPLEFT, 0) == 1;
    TIFFClose(tiff);
    if (!read) return false;
    image->width = width;
    image->height = height;
    image->rgba.resize(raster.size() * 4);
    for (size_t i = 0; i < raster.size(); ++i) {
        image->rgba[i * 4] = static_cast<uint8_t>(TIFFGetR(raster[i]));
        image->rgba[i * 4 + 1] = static_cast<uint8_t>(TIFFGetG(raster[i]));
        image->rgba[i * 4 + 2] = static_cast<uint8_t>(TIFFGetB(raster[i]));
        image->rgba[i * 4 + 3] = static_cast<uint8_t>(TIFFGetA(raster[i]));
    }
    return true;
}

uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// Uncompressed 24- and 32-bit files with an information header.
bool read_bmp(const std::string& path, TruecolourImage* image) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (file.size() < 54 || u32(file, 14) < 40) return false;
    const auto width = static_cast<int32_t>(u32(file, 18)), height = static_cast<int32_t>(u32(file, 22));
    const unsigned bits = file[28] | file[29] << 8;
    if (width <= 0 || height == 0 || height == INT32_MIN || (bits != 24 && bits != 32) || u32(file, 30) != 0)
        return false;
    const uint32_t rows = static_cast<uint32_t>(height < 0 ? -height : height);
    const size_t stride = (size_t{static_cast<uint32_t>(width)} * bits + 31) / 32 * 4, offset = u32(file, 10);
    if (offset > file.size() || (file.size() - offset) / stride < rows) return false;
    image->width = static_cast<uint32_t>(width);
    image->height = rows;
    image->rgba.resize(size_t{image->width} * rows * 4);
    for (uint32_t y = 0; y < rows; ++y) {
        const uint8_t* stored = file.data() + offset + stride * (height < 0 ? y : rows - 1 - y);
        uint8_t* out = image->rgba.data() + size_t{y} * image->width * 4;
        for (uint32_t x = 0; x < image->width; ++x, stored += bits / 8, out += 4) {
            out[0] = stored[2];
            out[1] = stored[1];
            out[2] = stored[0];
            out[3] = 255;
        }
    }
    return true;
}

} // namespace

bool read_truecolour(const std::string& host_path, TruecolourImage* image) {
    switch (kind_of(file_bytes(host_path, 8))) {
    case Kind::png:
        return read_png(host_path, image);
    case Kind::tiff:
        return read_tiff(host_path, image);
    case Kind::bmp:
        return read_bmp(host_path, image);
    case Kind::none:
        break;
    }
    return false;
}
