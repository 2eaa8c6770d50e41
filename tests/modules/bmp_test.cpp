/*
 * Checks the BMP codec in both directions: saved pictures are inspected as bytes and loaded again,
 * and files built by hand exercise top-down rows, run-length data, the 12-byte header and true
 * colour. The hand-made files mostly start from bmp_headers, get their pixel data appended and
 * pass through the fixture's write_file and load. A separate group damages fields of a good file
 * and expects a particular error for each.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "modules/bmp/bmp_codec.h"
#include "tests/modules/codec_fixture.h"

namespace {

// File and 40-byte information headers, then the palette entries given.
Bytes bmp_headers(int32_t width, int32_t height, uint16_t bits, uint32_t compression,
                  const Bytes& palette_bgr0) {
    Bytes file = {'B', 'M'};
    // Pixel data follows the palette directly: 256 entries of four bytes put it at 14 + 40 + 1024
    // = 1078.
    const uint32_t offset = 14 + 40 + static_cast<uint32_t>(palette_bgr0.size());
    put_u32(file, 0);
    put_u32(file, 0);
    put_u32(file, offset);
    put_u32(file, 40);
    put_u32(file, static_cast<uint32_t>(width));
    // The cast keeps the two's complement bits, so a height of -2 is stored as FE FF FF FF, which
    // marks rows stored from the top down.
    put_u32(file, static_cast<uint32_t>(height));
    put_u16(file, 1);
    put_u16(file, bits);
    put_u32(file, compression);
    // Image size, the two resolutions and the two colour counts stay zero; a zero count of colours
    // used means the full palette of the depth.
    for (int i = 0; i < 5; ++i) put_u32(file, 0);
    file.insert(file.end(), palette_bgr0.begin(), palette_bgr0.end());
    return file;
}

// Each entry is blue, green, red and a reserved zero, so entry i is the grey i and the order of
// the colours cannot matter.
Bytes grey_entries(unsigned count) {
    Bytes entries;
    for (unsigned i = 0; i < count; ++i)
        append(entries, {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0});
    return entries;
}

class BmpRoundTrip : public CodecTest,
                     public ::testing::WithParamInterface<std::tuple<uint16_t, uint16_t>> {};

TEST_P(BmpRoundTrip, WritesBottomUpAndReadsBack) {
    const auto [depth, width] = GetParam();
    const Picture picture = pattern_picture(width, 4, depth);
    ASSERT_EQ(save(bmp_codec, "PIC.BMP", picture), 0);

    const Bytes file = read_file("PIC.BMP");
    const uint16_t stored = expected_stored_depth(depth);
    ASSERT_GE(file.size(), 54u);
    EXPECT_EQ(file[28], stored);
    // Two of the field's four bytes are enough, as headers and a full palette come to 1078 at
    // most.
    const uint32_t offset = file[10] | file[11] << 8;
    // Rows are padded to 32 bits: width 9 at 4 bits is 36 bits, (36 + 31) / 32 = 2 words, 8 bytes.
    const uint32_t stride = (width * stored + 31u) / 32u * 4u;
    EXPECT_EQ(file.size(), offset + stride * 4);
    if (stored == 8) { // the first stored row is the bottom one
        EXPECT_EQ(Bytes(file.begin() + offset, file.begin() + offset + width), picture.rows[3]);
    }
    expect_reads_back(bmp_codec, "PIC.BMP", picture, stored);
}

// Depths 3 and 6 have no BMP form of their own and are stored at 4 and 8 bits; the widths leave
// partly filled bytes and padded rows.
INSTANTIATE_TEST_SUITE_P(DepthsAndOddWidths, BmpRoundTrip,
                         ::testing::Combine(::testing::Values<uint16_t>(1, 3, 4, 6, 8),
                                            ::testing::Values<uint16_t>(1, 3, 9, 33)));

using BmpRead = CodecTest;

TEST_F(BmpRead, TopDownRowsComeInFileOrder) {
    Bytes file = bmp_headers(3, -2, 8, 0, grey_entries(256));
    // The fourth byte of each row is padding to 32 bits and must not appear as a pixel.
    append(file, {1, 2, 3, 0, 4, 5, 6, 0});
    write_file("TOP.BMP", file);
    Picture picture;
    ASSERT_EQ(load(bmp_codec, "TOP.BMP", &picture), 0);
    EXPECT_EQ(picture.rows, (std::vector<Bytes>{{1, 2, 3}, {4, 5, 6}}));
}

TEST_F(BmpRead, Rle8RunsAbsoluteRunsDeltaAndEndOfBitmap) {
    Bytes file = bmp_headers(4, 3, 8, 1, grey_entries(256));
    // Stored rows count from the bottom. The first line fills the bottom row with 7 7 1 2; the end
    // of line moves to x = 0 in the middle row, and the delta from there reaches x = 1 in the top
    // row. Pixels that are skipped stay 0.
    append(file, {2, 7,             // run of two 7s
                  0, 3, 1, 2, 3, 0, // absolute 1 2 3, padded; the 3 falls past the edge
                  0, 0,             // end of line
                  0, 2, 1, 1,       // one row up, one pixel right
                  1, 9,             // a 9 at x = 1
                  0, 1});           // end of bitmap
    write_file("RLE8.BMP", file);
    Picture picture;
    ASSERT_EQ(load(bmp_codec, "RLE8.BMP", &picture), 0);
    EXPECT_EQ(picture.rows, (std::vector<Bytes>{{0, 9, 0, 0}, {0, 0, 0, 0}, {7, 7, 1, 2}}));
}

TEST_F(BmpRead, Rle4AlternatesNibbles) {
    Bytes file = bmp_headers(5, 2, 4, 2, grey_entries(16));
    // Counts are in pixels, not bytes: three pixels take two bytes, the last nibble unused, and an
    // odd run of AB ends on A.
    append(file, {0, 3, 0x34, 0x50, // absolute 3 4 5 (two bytes, no pad)
                  0, 0,             // end of line
                  5, 0xAB,          // A B A B A
                  0, 1});
    write_file("RLE4.BMP", file);
    Picture picture;
    ASSERT_EQ(load(bmp_codec, "RLE4.BMP", &picture), 0);
    EXPECT_EQ(picture.rows, (std::vector<Bytes>{{10, 11, 10, 11, 10}, {3, 4, 5, 0, 0}}));
}

TEST_F(BmpRead, CoreHeaderHasThreeBytePaletteEntries) {
    Bytes file = {'B', 'M'};
    put_u32(file, 0);
    put_u32(file, 0);
    // The palette is two entries of three bytes, so the pixels start at 14 + 12 + 6 = 32.
    put_u32(file, 14 + 12 + 6);
    put_u32(file, 12);
    put_u16(file, 8);
    put_u16(file, 1);
    put_u16(file, 1);
    put_u16(file, 1);
    append(file, {10, 20, 30, 40, 50, 60}); // blue, green, red twice
    append(file, {0xA5, 0, 0, 0});
    write_file("CORE.BMP", file);
    Picture picture;
    ASSERT_EQ(load(bmp_codec, "CORE.BMP", &picture), 0);
    // 0xA5 is 10100101, the leftmost pixel in the highest bit. The palette comes back with red
    // first, the reverse of the stored order.
    EXPECT_EQ(picture.rows[0], (Bytes{1, 0, 1, 0, 0, 1, 0, 1}));
    EXPECT_EQ(Bytes(picture.palette.begin(), picture.palette.begin() + 6), (Bytes{30, 20, 10, 60, 50, 40}));
}

TEST_F(BmpRead, TrueColourDepthsAreReportedAs24Bits) {
    for (uint16_t bits : {uint16_t{16}, uint16_t{24}, uint16_t{32}}) {
        Bytes file = bmp_headers(1, 1, bits, 0, {});
        // Four bytes make a whole padded row for one pixel at any of the three depths.
        append(file, {1, 2, 3, 4});
        write_file("RGB.BMP", file);
        Picture picture;
        PictureInfo info{};
        EXPECT_EQ(load(bmp_codec, "RGB.BMP", &picture, &info), PICTURE_ERROR_TOO_MANY_COLOURS) << bits;
        // The fixture copies the info out even when the load fails, so the depth can be checked
        // beside the error.
        EXPECT_EQ(info.bits_per_pixel, 24) << bits;
    }
}

INSTANTIATE_TEST_SUITE_P(
    BmpFields, DamagedFile,
    ::testing::ValuesIn(damages_of(
        bmp_codec, "BMP",
        {Damage{"signature", 0, {'B', 'X'}, PICTURE_ERROR_BAD_DATA},
         Damage{"header size 13", 14, {13, 0, 0, 0}, PICTURE_ERROR_BAD_DATA},
         Damage{"zero width", 18, {0, 0, 0, 0}, PICTURE_ERROR_BAD_DATA},
         Damage{"negative width", 18, {0xFF, 0xFF, 0xFF, 0xFF}, PICTURE_ERROR_BAD_DATA},
         Damage{"width beyond 16 bits", 18, {0x70, 0x11, 0x01, 0}, PICTURE_ERROR_TOO_LARGE},
         Damage{"height of the most negative number", 22, {0, 0, 0, 0x80}, PICTURE_ERROR_TOO_LARGE},
         Damage{"zero height", 22, {0, 0, 0, 0}, PICTURE_ERROR_BAD_DATA},
         Damage{"two planes", 26, {2, 0}, PICTURE_ERROR_BAD_DATA},
         Damage{"2 bits", 28, {2, 0}, PICTURE_ERROR_BAD_MODE},
         Damage{"RLE4 at 8 bits", 30, {2, 0, 0, 0}, PICTURE_ERROR_BAD_MODE},
         Damage{"JPEG inside", 30, {4, 0, 0, 0}, PICTURE_ERROR_BAD_MODE},
         Damage{
             "RLE8 top-down", 22, {0xE2, 0xFF, 0xFF, 0xFF, 1, 0, 8, 0, 1, 0, 0, 0}, PICTURE_ERROR_BAD_DATA},
         Damage{"data offset past the end", 10, {0, 0, 0, 0x10}, PICTURE_ERROR_BAD_DATA},
         Damage{"palette cut", 300, {}, PICTURE_ERROR_BAD_DATA},
         Damage{"rows cut", 1500, {}, PICTURE_ERROR_BAD_DATA}})));

TEST_F(BmpRead, RunsEndingBeforeTheLastRowAreBadData) {
    Bytes file = bmp_headers(4, 3, 8, 1, grey_entries(256));
    // Four 1s, an end of line and four 2s fill two of the three rows, and the data stops without
    // an end-of-bitmap code.
    append(file, {4, 1, 0, 0, 4, 2});
    write_file("SHORT.BMP", file);
    Picture picture;
    EXPECT_EQ(load(bmp_codec, "SHORT.BMP", &picture), PICTURE_ERROR_BAD_DATA);
}

} // namespace
