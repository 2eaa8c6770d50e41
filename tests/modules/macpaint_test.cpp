/*
 * Saves pictures with the MacPaint codec and loads files back, through the save, load, read_file
 * and write_file helpers of the shared codec fixture. The format holds one fixed page of 576 x 720
 * in black and white, so a loaded picture is compared with a page computed here, not with the
 * picture that was saved. Other tests build files byte by byte from a 512-byte header and packed
 * rows, to reach runs, cuts and header values that a saved file would not show. The optional
 * 128-byte MacBinary header is tested both as it is written and as it is recognised.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "modules/macpaint/macbinary.h"
#include "modules/macpaint/macpaint_codec.h"
#include "tests/modules/codec_fixture.h"

namespace {

constexpr uint16_t page_width = 576, page_height = 720;

// A two-colour picture whose colour 0 is the given one and colour 1 the other of black and white.
Picture two_colour_picture(uint16_t width, uint16_t height, bool black_first) {
    // The pattern supplies the pixels; only the first two palette entries, six bytes, are
    // replaced. The same pixels can therefore be saved under either colour order.
    Picture picture = pattern_picture(width, height, 1);
    const Bytes black_white = black_first ? Bytes{0, 0, 0, 255, 255, 255} : Bytes{255, 255, 255, 0, 0, 0};
    std::copy(black_white.begin(), black_white.end(), picture.palette.begin());
    return picture;
}

// The page the picture makes: 1 where it is black, white around it.
std::vector<Bytes> expected_page(const Picture& picture, bool black_first) {
    std::vector<Bytes> page(page_height, Bytes(page_width, 0));
    // Ink is 1 whichever way the palette runs. With black_first, index 0 gives (true == true) = 1;
    // without it, index 1 gives (false == false) = 1. The picture must fit the page, as nothing
    // here clips it.
    for (uint16_t y = 0; y < picture.height; ++y)
        for (uint16_t x = 0; x < picture.width; ++x)
            page[y][x] = static_cast<uint8_t>((picture.rows[y][x] == 0) == black_first);
    return page;
}

// A MacPaint file of version 0 whose rows are the packed bytes given.
Bytes macpaint_file(const Bytes& packed_rows) {
    // The 512 zero bytes are the whole header; its first four are the version, so zeros mean
    // version 0.
    Bytes file(512, 0);
    append(file, packed_rows);
    return file;
}

// Packed rows of white, as many as given.
Bytes white_rows(unsigned count) {
    Bytes rows;
    // In PackBits a count byte n above 128 repeats the next byte 257 - n times: 0xB9 is 185, and
    // 257 - 185 = 72 bytes, which is 576 pixels at eight to a byte.
    for (unsigned i = 0; i < count; ++i) append(rows, {0xB9, 0x00}); // 72 zero bytes
    return rows;
}

class MacPaintRoundTrip
    : public CodecTest,
      public ::testing::WithParamInterface<std::tuple<std::pair<uint16_t, uint16_t>, uint16_t>> {};

TEST_P(MacPaintRoundTrip, PlacesThePictureAtTheTopLeftOfTheWhitePage) {
    const auto [size, options] = GetParam();
    // The option is tested as a bit, so 3 suppresses the header just as 2 does.
    const bool macbinary = (options & macbinary_suppress) == 0;
    for (bool black_first : {false, true}) {
        const Picture picture = two_colour_picture(size.first, size.second, black_first);
        ASSERT_EQ(save(macpaint_codec, "PIC.MAC", picture, options), 0);
        const Bytes file = read_file("PIC.MAC");
        // Everything of the MacPaint file itself moves by the 128 bytes of the MacBinary header
        // when there is one.
        const size_t start = macbinary ? 128 : 0;
        ASSERT_GT(file.size(), start + 512);
        EXPECT_EQ(be32_at(file, start), 0u) << "version";
        if (macbinary) {
            EXPECT_EQ(file[0], 0);
            // File type and creator stand next to each other, four bytes each, from offset 65.
            EXPECT_EQ(Bytes(file.begin() + 65, file.begin() + 73),
                      (Bytes{'P', 'N', 'T', 'G', 'M', 'P', 'N', 'T'}));
            // The big-endian length at 83 counts the data without padding, while the file is
            // padded to a multiple of 128. For 1952 bytes of data, (128 + 1952 + 127) / 128 = 17
            // blocks, so 2176 bytes.
            const uint32_t data_length = be32_at(file, 83);
            EXPECT_EQ(file.size(), (128 + data_length + 127) / 128 * 128);
        }

        // Even a 1 x 1 picture comes back as the full page, and the palette comes back white first
        // for both colour orders. That is why the rows are checked against expected_page and not
        // against picture.rows.
        Picture page;
        ASSERT_EQ(load(macpaint_codec, "PIC.MAC", &page), 0);
        EXPECT_EQ(page.width, page_width);
        EXPECT_EQ(page.height, page_height);
        EXPECT_EQ(page.depth, 1);
        EXPECT_EQ(Bytes(page.palette.begin(), page.palette.begin() + 6), (Bytes{255, 255, 255, 0, 0, 0}));
        EXPECT_TRUE(page.rows == expected_page(picture, black_first)) << size.first << " x " << size.second;
    }
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndOptions, MacPaintRoundTrip,
    ::testing::Combine(::testing::Values(std::pair<uint16_t, uint16_t>{1, 1},
                                         std::pair<uint16_t, uint16_t>{9, 30},
                                         std::pair<uint16_t, uint16_t>{100, 720},
                                         std::pair<uint16_t, uint16_t>{576, 3}),
                       // 0 and 1 write the MacBinary header; 2, and 3 where 2 wins, leave it out.
                       ::testing::Values<uint16_t>(0, 1, 2, 3)));

using MacPaintSave = CodecTest;

// The first two cases exceed the page by a single pixel, one in each direction, and the third fits
// but has 16 colours. An empty read afterwards stands for no file having been left behind.
TEST_F(MacPaintSave, PicturesLargerThanThePageOrOfMoreColoursAreRefusedBeforeAFileIsMade) {
    const struct {
        uint16_t width, height, depth;
        uint16_t expected;
    } cases[] = {{577, 1, 1, PICTURE_ERROR_TOO_LARGE},
                 {1, 721, 1, PICTURE_ERROR_TOO_LARGE},
                 {10, 10, 4, PICTURE_ERROR_TOO_MANY_COLOURS}};
    for (const auto& c : cases) {
        EXPECT_EQ(save(macpaint_codec, "BIG.MAC", pattern_picture(c.width, c.height, c.depth)), c.expected)
            << c.width << " x " << c.height;
        EXPECT_TRUE(read_file("BIG.MAC").empty());
    }
}

TEST_F(MacPaintSave, WithoutTheMacBinaryHeaderTheFileIsTheHeaderAndTheRows) {
    // A white page: each row one run of 72 zero bytes.
    const Picture white = two_colour_picture(1, 1, false); // its one pixel is colour 0, white
    // Comparing the whole file fixes its length too: 512 + 720 * 2 = 1952 bytes, with no padding
    // at the end. It also requires each row to be packed as one run.
    ASSERT_EQ(save(macpaint_codec, "WHITE.MAC", white, macbinary_suppress), 0);
    EXPECT_EQ(read_file("WHITE.MAC"), macpaint_file(white_rows(720)));
}

TEST(MacBinaryChecksum, IsTheCrcOfXmodem) {
    // The array has no terminating zero, so sizeof gives exactly the nine digits. 0x31C3 is the
    // well-known check value of this CRC for them.
    const uint8_t check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(macbinary_checksum(check, sizeof check), 0x31C3);
}

using MacPaintRead = CodecTest;

TEST_F(MacPaintRead, PackBitsRunsCrossTheEndOfARow) {
    // 128 black bytes: row 0 and 56 bytes of row 1; then the 16 left of row 1.
    Bytes rows = {0x81, 0xFF, 0xF1, 0x00};
    // 0x81 repeats 257 - 129 = 128 times and 0xF1 repeats 257 - 241 = 16 times. Together they make
    // 144 bytes, two rows, so 718 white rows complete the page. A decoder that starts each row
    // with a fresh run would lose the 56 bytes carried over.
    append(rows, white_rows(718));
    write_file("CROSS.MAC", macpaint_file(rows));
    Picture page;
    ASSERT_EQ(load(macpaint_codec, "CROSS.MAC", &page), 0);
    EXPECT_EQ(page.rows[0], Bytes(576, 1));
    Bytes second(576, 0);
    // The 56 carried bytes are 56 * 8 = 448 black pixels.
    std::fill(second.begin(), second.begin() + 448, 1);
    EXPECT_EQ(page.rows[1], second);
    EXPECT_EQ(page.rows[719], Bytes(576, 0));
}

TEST_F(MacPaintRead, TheMacBinaryHeaderIsFoundFromItsContent) {
    ASSERT_EQ(save(macpaint_codec, "MB.MAC", two_colour_picture(40, 40, false)), 0);
    const Bytes with_header = read_file("MB.MAC");
    Bytes other_type = with_header; // a type other than PNTG, with its checksum
    std::copy_n("????", 4, other_type.begin() + 65);
    // The checksum covers the first 124 bytes, the type among them, so it has to be computed after
    // the type is changed. It is stored high byte first at 124.
    const uint16_t checksum = macbinary_checksum(other_type.data(), 124);
    other_type[124] = static_cast<uint8_t>(checksum >> 8);
    other_type[125] = static_cast<uint8_t>(checksum);
    Bytes bad_checksum = other_type;
    // One flipped bit makes the checksum the only difference from the accepted file above.
    bad_checksum[124] ^= 1;
    const struct {
        const char* what;
        Bytes file;
        uint16_t expected;
    } cases[] = {{"MacPaint type", with_header, PICTURE_OK},
                 {"another type with a MacBinary II checksum", other_type, PICTURE_OK},
                 // Not a MacBinary header: read as a MacPaint header, whose version is wrong.
                 {"another type and a wrong checksum", bad_checksum, PICTURE_ERROR_BAD_DATA}};
    for (const auto& c : cases) {
        write_file("ANY.MAC", c.file);
        Picture page;
        EXPECT_EQ(load(macpaint_codec, "ANY.MAC", &page), c.expected) << c.what;
    }
    Picture from_header, plain;
    ASSERT_EQ(load(macpaint_codec, "MB.MAC", &from_header), 0);
    // Dropping the first 128 bytes leaves a bare MacPaint file, with whatever padding followed the
    // rows still at its end. Both ways of reading must give the same page.
    write_file("PLAIN.MAC", Bytes(with_header.begin() + 128, with_header.end()));
    ASSERT_EQ(load(macpaint_codec, "PLAIN.MAC", &plain), 0);
    EXPECT_EQ(from_header.rows, plain.rows);
}

TEST_F(MacPaintRead, AFileCutOffInsideTheLastRowsIsBadData) {
    Bytes rows = white_rows(719);
    // 0x47 is 71, and a count below 128 announces n + 1 literal bytes, here 72.
    append(rows, {0x47, 1, 2, 3}); // the last row's literal of 72 bytes, cut after 3
    write_file("CUT.MAC", macpaint_file(rows));
    Picture page;
    EXPECT_EQ(load(macpaint_codec, "CUT.MAC", &page), PICTURE_ERROR_BAD_DATA);
    // This file ends cleanly between two packets, yet one row is missing; that has to fail as
    // well.
    write_file("CUT.MAC", macpaint_file(white_rows(719)));
    EXPECT_EQ(load(macpaint_codec, "CUT.MAC", &page), PICTURE_ERROR_BAD_DATA);
}

TEST_F(MacPaintRead, HeadersThatDoNotFitAreBadData) {
    ASSERT_EQ(save(macpaint_codec, "MB.MAC", two_colour_picture(8, 8, false)), 0);
    Bytes longer_fork = read_file("MB.MAC");
    // Offset 84 is the second byte of the big-endian length at 83, so 0x10 there stands for
    // 0x100000, or 1,048,576 bytes, far beyond the end of the file.
    longer_fork[84] = 0x10; // a data fork of more than a megabyte
    Bytes version_four = macpaint_file(white_rows(720));
    version_four[3] = 4;
    // The last file is one byte too short for the 512-byte header. The size printed on failure
    // tells which file it was.
    for (const Bytes& file : {longer_fork, version_four, Bytes(511, 0)}) {
        write_file("BAD.MAC", file);
        Picture page;
        EXPECT_EQ(load(macpaint_codec, "BAD.MAC", &page), PICTURE_ERROR_BAD_DATA) << file.size();
    }
}

} // namespace
