/*
 * Gives the picture file tests their common ground: an opened resource file, a temporary drive,
 * and pictures held as rows of one byte per pixel. save_rows feeds such rows to save_picture
 * through a callback, and load_rows rebuilds them from the bitmap load_picture returns, so a test
 * can compare what went in with what came out. bmp_file assembles a BMP byte by byte without
 * calling the save code.
 */
#include "tests/files/files_fixture.h"

#include <algorithm>
#include <filesystem>

#include "files/format_table.h"
#include "files/picture_load.h"
#include "files/picture_save.h"
#include "imagemem/bitmap.h"
#include "platform/dos_memory.h"
#include "tests/files/built_resources.h"
#include "tests/support/host_bytes.h"

void FilesTest::SetUp() {
    // A fatal failure inside the helper would only leave the helper; the macro makes SetUp return
    // too.
    ASSERT_NO_FATAL_FAILURE(open_built_resources());
    select_back_end(1);
}

void FilesTest::TearDown() {
    close_built_resources();
    // The hook and the memory budget outlive a test, so a value left behind would reach the next
    // one. TearDown runs even after a fatal failure.
    fmt_set_unload_hook(nullptr);
    dos_set_memory_budget(0);
}

void FilesTest::write_file(const std::string& name, const Bytes& bytes) {
    ASSERT_TRUE(write_host_bytes(drive_.host(name), bytes)) << name;
}

Bytes FilesTest::read_file(const std::string& name) { return read_host_bytes(drive_.host(name)); }

std::vector<std::string> FilesTest::folder_names() const {
    std::vector<std::string> names;
    // The iterator gives names in no particular order, so sort them before comparing with a list.
    for (const auto& entry : std::filesystem::directory_iterator(drive_.host_dir()))
        names.push_back(entry.path().filename().string());
    return names;
}

PictureRows pattern_rows(uint16_t width, uint16_t height, uint16_t depth) {
    PictureRows picture{depth, std::vector<Bytes>(height, Bytes(width)), Bytes(768, 0)};
    const unsigned colours = 1u << depth;
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            picture.rows[y][x] = static_cast<uint8_t>((x * 7 + y * 3 + x * y) % colours);
    for (unsigned k = 0; k < colours; ++k) {
        picture.palette[k * 3] = static_cast<uint8_t>(k * 37 + 5);
        picture.palette[k * 3 + 1] = static_cast<uint8_t>(255 - k);
        picture.palette[k * 3 + 2] = static_cast<uint8_t>(k * 11);
    }
    return picture;
}

uint16_t FilesTest::save_rows(const std::string& name, const PictureRows& picture) {
    // The first row sets the width, so all rows must be equally long; a picture without rows has
    // width 0.
    const auto width = static_cast<uint16_t>(picture.rows.empty() ? 0 : picture.rows[0].size());
    PictureInfo info = picture_info(width, static_cast<uint16_t>(picture.rows.size()), picture.depth);
    std::copy_n(picture.palette.begin(), 3u << picture.depth, info.palette);
    auto source = [](void* context, uint16_t y) -> const uint8_t* {
        const auto& rows = *static_cast<const std::vector<Bytes>*>(context);
        return y < rows.size() ? rows[y].data() : nullptr;
    };
    // The callback takes a non-const context, so it gets a copy of the rows, which must live until
    // save_picture returns.
    auto rows = picture.rows;
    return save_picture(path(name).c_str(), &info, source, &rows, nullptr);
}

uint16_t FilesTest::load_rows(const std::string& name, PictureRows* picture) {
    PictureInfo info{};
    PictureLoad load{false, nullptr, {}, nullptr, false};
    const uint16_t result = load_picture(&info, path(name).c_str(), &load);
    // On failure the caller's picture stays as it was.
    if (result != 0) return result;
    picture->depth = info.bits_per_pixel;
    picture->rows.assign(info.height, Bytes());
    for (uint16_t y = 0; y < info.height; ++y) {
        const uint8_t* row = bitmap_get_row(y, load.picture);
        picture->rows[y].assign(row, row + info.width);
    }
    picture->palette.assign(load.palette, load.palette + 768);
    bitmap_release(load.picture);
    return result;
}

namespace {

void put_u16(Bytes& bytes, uint32_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

// Low half first, so 1078 (0x436) becomes 36 04 00 00.
void put_u32(Bytes& bytes, uint32_t value) {
    put_u16(bytes, value & 0xFFFF);
    put_u16(bytes, value >> 16);
}

} // namespace

Bytes bmp_file(uint16_t width, const std::vector<Bytes>& rows, uint16_t bits, const Bytes& palette_rgb) {
    const uint32_t colours = static_cast<uint32_t>(palette_rgb.size() / 3);
    // Rows are padded to whole 32-bit words: 29 pixels of 4 bits are 116 bits, (116 + 31) / 32 = 4
    // words, 16 bytes.
    const uint32_t stride = (width * bits + 31u) / 32u * 4u;
    Bytes file = {'B', 'M'};
    put_u32(file, 0);
    put_u32(file, 0);
    // Pixels start after the 14-byte file header, the 40-byte info header and 4 bytes per colour:
    // 118 for 16 colours.
    put_u32(file, 54 + 4 * colours);
    put_u32(file, 40);
    put_u32(file, width);
    put_u32(file, static_cast<uint32_t>(rows.size()));
    put_u16(file, 1);
    put_u16(file, bits);
    for (int i = 0; i < 4; ++i) put_u32(file, 0);
    put_u32(file, colours);
    put_u32(file, 0);
    for (uint32_t i = 0; i < colours; ++i)
        file.insert(file.end(), {palette_rgb[i * 3 + 2], palette_rgb[i * 3 + 1], palette_rgb[i * 3], 0});
    for (size_t r = rows.size(); r-- > 0;) {
        Bytes stored(stride, 0);
        for (uint16_t x = 0; x < width; ++x) {
            // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
            // 0. Depths must divide 8; above 8, per_byte would be 0 and the remainder a division
            // by zero.
            const unsigned per_byte = 8 / bits;
            const unsigned shift = 8 - bits * (x % per_byte + 1);
            stored[x / per_byte] |= static_cast<uint8_t>(rows[r][x] << shift);
        }
        file.insert(file.end(), stored.begin(), stored.end());
    }
    return file;
}

PictureInfo picture_info(uint16_t width, uint16_t height, uint16_t depth) {
    PictureInfo info{};
    info.width = width;
    info.height = height;
    info.bits_per_pixel = depth;
    info.bytes_per_row = depth == 1 ? static_cast<uint16_t>((width + 7) / 8) : width;
    info.size = uint32_t{width} * height;
    return info;
}
