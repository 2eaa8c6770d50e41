#include <gtest/gtest.h>
#include <tiffio.h>

#include <map>

#include "modules/common/picture_layout.h"
#include "modules/tif/tif_codec.h"
#include "tests/modules/codec_fixture.h"

namespace {

// A one-strip TIFF made by hand: the tags given (SHORT values, or LONG
// where marked), the strip's offset and byte count added.
struct TagValues {
    uint16_t type; // 3 SHORT, 4 LONG
    std::vector<uint32_t> values;
};

class HandTiff {
public:
    explicit HandTiff(bool big_endian) : big_(big_endian) {}
    void tag(uint16_t tag, std::vector<uint32_t> values, uint16_t type = 3) {
        tags_[tag] = {type, std::move(values)};
    }
    // Values of the colour map written in the other byte order than the file's.
    void swap_short_values() { swapped_ = true; }
    Bytes file(const Bytes& strip) {
        tags_[273] = {4, {0}};
        tags_[279] = {4, {static_cast<uint32_t>(strip.size())}};
        const uint32_t ifd_size = 2 + 12 * static_cast<uint32_t>(tags_.size()) + 4;
        uint32_t extra_at = 8 + ifd_size;
        uint32_t extra_size = 0;
        for (const auto& [tag, v] : tags_) {
            const uint32_t bytes = static_cast<uint32_t>(v.values.size()) * (v.type == 3 ? 2 : 4);
            if (bytes > 4) extra_size += bytes;
        }
        tags_[273].values = {extra_at + extra_size};
        Bytes out = big_ ? Bytes{'M', 'M', 0, 42} : Bytes{'I', 'I', 42, 0};
        put(out, 8, 4);
        put(out, static_cast<uint32_t>(tags_.size()), 2);
        Bytes extra;
        for (const auto& [tag, v] : tags_) {
            put(out, tag, 2);
            put(out, v.type, 2);
            put(out, static_cast<uint32_t>(v.values.size()), 4);
            Bytes data;
            for (uint32_t value : v.values) put(data, value, v.type == 3 ? 2 : 4, swapped_ && tag == 320);
            if (data.size() <= 4) {
                data.resize(4, 0);
                append(out, data);
            } else {
                put(out, extra_at + static_cast<uint32_t>(extra.size()), 4);
                append(extra, data);
            }
        }
        put(out, 0, 4);
        append(out, extra);
        append(out, strip);
        return out;
    }

private:
    void put(Bytes& out, uint32_t value, int size, bool swap = false) const {
        const bool big = big_ != swap;
        for (int i = 0; i < size; ++i) {
            const int shift = big ? 8 * (size - 1 - i) : 8 * i;
            out.push_back(static_cast<uint8_t>(value >> shift));
        }
    }
    bool big_;
    bool swapped_ = false;
    std::map<uint16_t, TagValues> tags_;
};

// TIFF LZW of literal codes only (9 bits, most significant bit first),
// starting with a clear code and, as some writers leave it, no end code.
Bytes lzw_literals_without_end(const Bytes& pixels) {
    Bytes out;
    uint32_t bits = 0;
    int count = 0;
    auto code = [&](uint32_t value) {
        bits = bits << 9 | value;
        count += 9;
        while (count >= 8) {
            out.push_back(static_cast<uint8_t>(bits >> (count - 8)));
            count -= 8;
        }
    };
    code(256);
    for (uint8_t p : pixels) code(p);
    if (count > 0) out.push_back(static_cast<uint8_t>(bits << (8 - count)));
    return out;
}

// The tags of a 4 x 3 8-bit picture; pixels 0 to 11.
HandTiff small_picture(bool big_endian, uint16_t photometric) {
    HandTiff tiff(big_endian);
    tiff.tag(256, {4});
    tiff.tag(257, {3});
    tiff.tag(258, {8});
    tiff.tag(259, {1});
    tiff.tag(262, {photometric});
    tiff.tag(277, {1});
    tiff.tag(278, {3});
    return tiff;
}

Bytes ramp(size_t count) {
    Bytes bytes(count);
    for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(i);
    return bytes;
}

std::vector<Bytes> ramp_rows() { return {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}}; }

class TifRoundTrip : public CodecTest,
                     public ::testing::WithParamInterface<std::tuple<uint16_t, uint16_t, uint16_t>> {};

TEST_P(TifRoundTrip, WritesPaletteImagesCompressedOrNotAsTheOptionSays) {
    const auto [depth, width, options] = GetParam();
    const Picture picture = pattern_picture(width, 40, depth);
    ASSERT_EQ(save(tif_codec, "PIC.TIF", picture, options), 0);
    TIFF* tiff = TIFFOpen(drive_.host("PIC.TIF").c_str(), "r");
    ASSERT_NE(tiff, nullptr);
    uint16_t compression = 0, bits = 0, photometric = 0;
    TIFFGetField(tiff, TIFFTAG_COMPRESSION, &compression);
    TIFFGetField(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFClose(tiff);
    const uint16_t stored = depth <= 2 ? depth : depth <= 4 ? 4 : 8;
    EXPECT_EQ(compression == COMPRESSION_NONE, options == tif_uncompressed_option);
    EXPECT_EQ(bits, stored);
    EXPECT_EQ(photometric, PHOTOMETRIC_PALETTE);
    expect_reads_back(tif_codec, "PIC.TIF", picture, stored);
}

INSTANTIATE_TEST_SUITE_P(DepthsWidthsAndOptions, TifRoundTrip,
                         ::testing::Combine(::testing::Values<uint16_t>(1, 2, 3, 4, 8),
                                            ::testing::Values<uint16_t>(1, 9, 33),
                                            ::testing::Values<uint16_t>(0, tif_uncompressed_option)));

using TifRead = CodecTest;

TEST_F(TifRead, LzwWithoutAnEndCode) {
    HandTiff tiff = small_picture(false, PHOTOMETRIC_MINISBLACK);
    tiff.tag(259, {5});
    write_file("NOEND.TIF", tiff.file(lzw_literals_without_end(ramp(12))));
    Picture picture;
    ASSERT_EQ(load(tif_codec, "NOEND.TIF", &picture), 0);
    EXPECT_EQ(picture.rows, ramp_rows());
}

TEST_F(TifRead, WithoutSamplesPerPixelOneSampleIsMeant) {
    HandTiff tiff(false);
    tiff.tag(256, {4});
    tiff.tag(257, {3});
    tiff.tag(258, {8});
    tiff.tag(262, {PHOTOMETRIC_MINISWHITE});
    write_file("NOSPP.TIF", tiff.file(ramp(12)));
    Picture picture;
    ASSERT_EQ(load(tif_codec, "NOSPP.TIF", &picture), 0);
    EXPECT_EQ(picture.rows, ramp_rows());
    EXPECT_EQ(picture.palette[0], 255); // minimum is white
    EXPECT_EQ(picture.palette[3 * 255], 0);
}

// Entry i of every colour map is meant as the colour (i, 255 - i, i / 2).
struct ColourMapCase {
    const char* what;
    bool big_endian;
    bool swapped;
    uint32_t (*stored)(uint32_t value);
};

class TifColourMap : public CodecTest, public ::testing::WithParamInterface<ColourMapCase> {};

TEST_P(TifColourMap, GivesTheMeantColours) {
    const ColourMapCase& c = GetParam();
    HandTiff tiff = small_picture(c.big_endian, PHOTOMETRIC_PALETTE);
    std::vector<uint32_t> map;
    for (unsigned channel = 0; channel < 3; ++channel)
        for (uint32_t i = 0; i < 256; ++i)
            map.push_back(c.stored(channel == 0 ? i : channel == 1 ? 255 - i : i / 2));
    tiff.tag(320, map);
    if (c.swapped) tiff.swap_short_values();
    write_file("MAP.TIF", tiff.file(ramp(12)));
    Picture picture;
    ASSERT_EQ(load(tif_codec, "MAP.TIF", &picture), 0) << c.what;
    for (unsigned i = 0; i < 256; ++i)
        ASSERT_EQ(
            Bytes(picture.palette.begin() + 3 * i, picture.palette.begin() + 3 * i + 3),
            (Bytes{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2)}))
            << c.what << " entry " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Writers, TifColourMap,
    ::testing::Values(ColourMapCase{"16-bit values", false, false, [](uint32_t v) { return v * 257; }},
                      ColourMapCase{"8-bit values", false, false, [](uint32_t v) { return v; }},
                      ColourMapCase{"16-bit, big-endian", true, false, [](uint32_t v) { return v << 8; }},
                      ColourMapCase{"byte-swapped in a big-endian file", true, true,
                                    [](uint32_t v) { return v << 8; }},
                      ColourMapCase{"byte-swapped in a little-endian file", false, true,
                                    [](uint32_t v) { return v << 8; }}));

// Files that libtiff writes: tiles and its compressions at every depth.
struct LibtiffCase {
    uint16_t bits;
    uint16_t compression;
    bool tiled;
};

class TifLibtiff : public CodecTest, public ::testing::WithParamInterface<LibtiffCase> {};

TEST_P(TifLibtiff, ReadsEveryKind) {
    const LibtiffCase& c = GetParam();
    const Picture picture = pattern_picture(37, 21, c.bits);
    TIFF* tiff = TIFFOpen(drive_.host("LIB.TIF").c_str(), "w");
    ASSERT_NE(tiff, nullptr);
    std::vector<uint16_t> map(3 * 256, 0);
    for (unsigned i = 0; i < 256; ++i)
        for (unsigned ch = 0; ch < 3; ++ch)
            map[ch * 256 + i] = static_cast<uint16_t>(picture.palette[3 * i + ch] * 257);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 37);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 21);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, c.bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, c.compression);
    TIFFSetField(tiff, TIFFTAG_COLORMAP, map.data(), map.data() + 256, map.data() + 512);
    const uint32_t row_bytes = (37u * c.bits + 7) / 8;
    std::vector<Bytes> packed;
    for (const Bytes& row : picture.rows) {
        Bytes out(row_bytes + 1);
        pack_pixels(row.data(), 37, c.bits, out.data());
        packed.push_back(out);
    }
    if (c.tiled) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, 16);
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, 16);
        const uint32_t tile_row = 16u * c.bits / 8;
        for (uint32_t ty = 0; ty < 21; ty += 16)
            for (uint32_t tx = 0; tx < 37; tx += 16) {
                Bytes tile(tile_row * 16, 0);
                for (uint32_t r = 0; r < 16 && ty + r < 21; ++r)
                    for (uint32_t b = 0; b < tile_row && tx * c.bits / 8 + b < row_bytes; ++b)
                        tile[r * tile_row + b] = packed[ty + r][tx * c.bits / 8 + b];
                ASSERT_GE(TIFFWriteTile(tiff, tile.data(), tx, ty, 0, 0), 0);
            }
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 4);
        for (uint32_t y = 0; y < 21; ++y) ASSERT_GE(TIFFWriteScanline(tiff, packed[y].data(), y, 0), 0);
    }
    TIFFClose(tiff);
    // Padding bits of the last byte of a tile row may hold the next pixels: compare pixels only.
    expect_reads_back(tif_codec, "LIB.TIF", picture, c.bits);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TifLibtiff,
    ::testing::Values(LibtiffCase{1, COMPRESSION_PACKBITS, false}, LibtiffCase{2, COMPRESSION_LZW, false},
                      LibtiffCase{4, COMPRESSION_ADOBE_DEFLATE, false}, LibtiffCase{8, COMPRESSION_LZW, true},
                      LibtiffCase{4, COMPRESSION_PACKBITS, true}, LibtiffCase{1, COMPRESSION_NONE, true},
                      LibtiffCase{1, COMPRESSION_CCITTFAX4, false}));

TEST_F(TifRead, TrueColourIsReportedAs24Bits) {
    HandTiff tiff = small_picture(false, PHOTOMETRIC_RGB);
    tiff.tag(277, {3});
    tiff.tag(258, {8, 8, 8});
    write_file("RGB.TIF", tiff.file(Bytes(36, 7)));
    Picture picture;
    PictureInfo info{};
    EXPECT_EQ(load(tif_codec, "RGB.TIF", &picture, &info), PICTURE_ERROR_TOO_MANY_COLOURS);
    EXPECT_EQ(info.bits_per_pixel, 24);
}

// Changes to a hand-made file, each with the error a load must give.
struct TifDamage {
    const char* what;
    uint16_t tag;
    std::vector<uint32_t> values;
    uint16_t expected;
};

class TifFields : public CodecTest, public ::testing::WithParamInterface<TifDamage> {};

TEST_P(TifFields, GiveAnErrorCode) {
    const TifDamage& damage = GetParam();
    HandTiff tiff = small_picture(false, PHOTOMETRIC_MINISBLACK);
    tiff.tag(damage.tag, damage.values, damage.tag == 256 || damage.tag == 257 ? 4 : 3);
    write_file("BAD.TIF", tiff.file(ramp(12)));
    Picture picture;
    EXPECT_EQ(load(tif_codec, "BAD.TIF", &picture), damage.expected) << damage.what;
}

INSTANTIATE_TEST_SUITE_P(
    Damage, TifFields,
    ::testing::Values(TifDamage{"width beyond 16 bits", 256, {70000}, PICTURE_ERROR_TOO_LARGE},
                      TifDamage{"3 bits", 258, {3}, PICTURE_ERROR_BAD_MODE},
                      TifDamage{"two samples", 277, {2}, PICTURE_ERROR_BAD_MODE},
                      TifDamage{"unknown compression", 259, {999}, PICTURE_ERROR_BAD_DATA}));

TEST_F(TifRead, NotATiffFile) {
    write_file("TEXT.TIF", Bytes(100, 'x'));
    Picture picture;
    EXPECT_EQ(load(tif_codec, "TEXT.TIF", &picture), PICTURE_ERROR_BAD_DATA);
}

} // namespace
