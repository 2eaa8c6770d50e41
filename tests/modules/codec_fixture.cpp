/*
 * Carries pictures between memory and a codec for the format tests. save describes a Picture in a
 * PictureInfo and lets the codec pull rows through give_row; load reads the info first, sizes the
 * Picture from it and lets the codec push rows through collect. Both callbacks get their state
 * through a context pointer to a local struct, which lives only for the call. load_damaged and
 * expect_reads_back are built on these two, and the put functions write integers byte by byte,
 * independent of the host's byte order.
 */
#include "tests/modules/codec_fixture.h"

#include <algorithm>
#include <cstring>

#include "platform/part_loader.h"
#include "tests/support/host_bytes.h"

void put_u16(Bytes& bytes, uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void put_u32(Bytes& bytes, uint32_t value) {
    put_u16(bytes, static_cast<uint16_t>(value));
    put_u16(bytes, static_cast<uint16_t>(value >> 16));
}

void put_be16(Bytes& bytes, uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value >> 8));
    bytes.push_back(static_cast<uint8_t>(value));
}

void put_be32(Bytes& bytes, uint32_t value) {
    put_be16(bytes, static_cast<uint16_t>(value >> 16));
    put_be16(bytes, static_cast<uint16_t>(value));
}

// at() throws when the bytes end too early, so a short file fails the test instead of being read
// past its end.
uint32_t be32_at(const Bytes& bytes, size_t at) {
    return static_cast<uint32_t>(bytes.at(at)) << 24 | static_cast<uint32_t>(bytes.at(at + 1)) << 16 |
           static_cast<uint32_t>(bytes.at(at + 2)) << 8 | bytes.at(at + 3);
}

// Depth is at most 8, as a pixel is one byte and the palette has 256 entries. At depth 3 the pixel
// x = 2, y = 1 is (14 + 3 + 2) % 8 = 3. Green is 255 - i, which alone makes every entry different.
Picture pattern_picture(uint16_t width, uint16_t height, uint16_t depth) {
    Picture picture{width, height, depth, {}, Bytes(768, 0)};
    const unsigned colours = 1u << depth;
    for (uint16_t y = 0; y < height; ++y) {
        Bytes row(width);
        for (uint16_t x = 0; x < width; ++x) row[x] = static_cast<uint8_t>((x * 7 + y * 3 + x * y) % colours);
        picture.rows.push_back(row);
    }
    for (unsigned i = 0; i < colours; ++i) {
        picture.palette[i * 3] = static_cast<uint8_t>(i * 37 + 5);
        picture.palette[i * 3 + 1] = static_cast<uint8_t>(255 - i);
        picture.palette[i * 3 + 2] = static_cast<uint8_t>(i * 11);
    }
    return picture;
}

void append(Bytes& bytes, const Bytes& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

uint16_t expected_stored_depth(uint16_t depth) { return depth == 1 ? 1 : depth <= 4 ? 4 : 8; }

// The entries keep the addresses of the codec and the extension, so both must outlive the tests
// made from them.
std::vector<FormatDamage> damages_of(const FormatCodec& codec, const char* extension,
                                     const std::vector<Damage>& damages) {
    std::vector<FormatDamage> all;
    for (const Damage& damage : damages) all.push_back({&codec, extension, damage});
    return all;
}

void PrintTo(const FormatDamage& damage, std::ostream* out) {
    *out << damage.extension << ": " << damage.damage.what;
}

// A failed ASSERT leaves this helper only; the calling test runs on.
void CodecTest::write_file(const std::string& name, const Bytes& bytes) {
    ASSERT_TRUE(write_host_bytes(drive_.host(name), bytes)) << name;
}

Bytes CodecTest::read_file(const std::string& name) { return read_host_bytes(drive_.host(name)); }

void CodecTest::expect_reads_back(const FormatCodec& codec, const std::string& name, const Picture& picture,
                                  uint16_t stored_depth) {
    Picture back;
    ASSERT_EQ(load(codec, name, &back), 0) << name;
    EXPECT_EQ(back.width, picture.width);
    EXPECT_EQ(back.height, picture.height);
    EXPECT_EQ(back.depth, stored_depth);
    EXPECT_EQ(back.rows, picture.rows);
    // Only the colours the picture can use are compared: depth 3 gives 8 entries, 24 bytes, even
    // when the file stores 4 bits.
    const size_t used = (size_t{1} << picture.depth) * 3;
    EXPECT_EQ(Bytes(back.palette.begin(), back.palette.begin() + static_cast<long>(used)),
              Bytes(picture.palette.begin(), picture.palette.begin() + static_cast<long>(used)));
}

uint16_t CodecTest::load_damaged(const FormatCodec& codec, const std::string& extension,
                                 const Damage& damage) {
    const std::string good = "GOOD." + extension, bad = "BAD." + extension;
    EXPECT_EQ(save(codec, good, pattern_picture(40, 30, 8)), 0);
    Bytes file = read_file(good);
    // An empty byte list means a cut. Otherwise the bytes overwrite the file in place, so the
    // range from damage.at must lie inside it; the length stays the same.
    if (damage.bytes.empty())
        file.resize(damage.at);
    else
        std::copy(damage.bytes.begin(), damage.bytes.end(), file.begin() + static_cast<long>(damage.at));
    write_file(bad, file);
    Picture picture;
    return load(codec, bad, &picture);
}

namespace {

struct Collector {
    Picture* picture;
    int rows_seen;
    int stop_after; // -1: never
};

// Returns nonzero to go on and 0 to stop. With stop_after 2 the first call returns 1 and the
// second 0, after storing its row; -1 is never reached by the rising count.
int collect(void* context, const uint8_t* pixels, uint16_t y) {
    auto& collector = *static_cast<Collector*>(context);
    Picture& picture = *collector.picture;
    EXPECT_LT(y, picture.height);
    // EXPECT_LT records a bad row number but does not return, so this second test is what prevents
    // a write outside rows.
    if (y < picture.height) picture.rows[y].assign(pixels, pixels + picture.width);
    return ++collector.rows_seen != collector.stop_after;
}

struct Source {
    const Picture* picture;
    int stop_after; // -1: never
    int rows_given;
    // Holds the packed row that give_row returns a pointer to; the next call overwrites it.
    Bytes packed;
};

const uint8_t* give_row(void* context, uint16_t y) {
    auto& source = *static_cast<Source*>(context);
    const Picture& picture = *source.picture;
    // The count is compared before it rises: with stop_after 3, three rows are given and the
    // fourth request gets null. A request past the last row is not counted.
    if (y >= picture.height || source.rows_given++ == source.stop_after) return nullptr;
    if (picture.depth != 1) return picture.rows[y].data();
    source.packed.assign((picture.width + 7) / 8, 0);
    for (uint16_t x = 0; x < picture.width; ++x)
        if (picture.rows[y][x] != 0) source.packed[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    return source.packed.data();
}

} // namespace

uint16_t CodecTest::load(const FormatCodec& codec, const std::string& name, Picture* picture,
                         PictureInfo* info_out, int stop_after) {
    PictureInfo info{};
    const uint16_t read = codec.read_info(*host_services(), &info, path(name).c_str());
    // Copied before the error return, so a test can look at what read_info filled in for a picture
    // it refused.
    if (info_out != nullptr) *info_out = info;
    if (read != 0) return read;
    picture->width = info.width;
    picture->height = info.height;
    picture->depth = info.bits_per_pixel;
    picture->palette.assign(info.palette, info.palette + 768);
    // Rows start empty and are filled by number, in whatever order they arrive; a row that never
    // comes stays empty and shows up in a comparison.
    picture->rows.assign(info.height, Bytes());
    Collector collector{picture, 0, stop_after};
    return codec.load(*host_services(), &info, path(name).c_str(), collect, &collector, 0x400);
}

uint16_t CodecTest::save(const FormatCodec& codec, const std::string& name, const Picture& picture,
                         uint16_t options, int stop_after) {
    PictureInfo info{};
    info.width = picture.width;
    info.height = picture.height;
    info.bits_per_pixel = picture.depth;
    // At 1 bit the row is packed, so width 9 takes 2 bytes; every other depth has one byte per
    // pixel.
    info.bytes_per_row = picture.depth == 1 ? static_cast<uint16_t>((picture.width + 7) / 8) : picture.width;
    // The cast makes the product unsigned 32-bit; two uint16_t values would be multiplied as int
    // and could overflow.
    info.size = static_cast<uint32_t>(picture.width) * picture.height;
    std::memcpy(info.palette, picture.palette.data(), 768);
    Source source{&picture, stop_after, 0, {}};
    if (picture.depth > 1) options |= PICTURE_OPTION_MORE_THAN_ONE_BIT;
    return codec.save(*host_services(), &info, path(name).c_str(), give_row, &source, options);
}
