/*
 * Checks the PCX codec in both directions through the shared codec fixture. Saved pictures are
 * inspected at fixed header offsets and then read back, while the reading tests take a header from
 * pcx_header, append encoded bytes by hand and load the result. Between them they cover run-length
 * decoding across lines, the ways pixels are split into planes, and where the palette comes from:
 * the end of the file, the header, or a built-in default. The last suite damages a good file and
 * expects a particular error for each change.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "modules/pcx/pcx_codec.h"
#include "tests/modules/codec_fixture.h"

namespace {

// A header of version 5 (or as given), run-length encoded.
Bytes pcx_header(uint16_t width, uint16_t height, uint8_t bits, uint8_t planes, uint16_t bytes_per_line,
                 uint8_t version = 5) {
    Bytes header(128, 0);
    header[0] = 0x0A;
    header[1] = version;
    header[2] = 1;
    header[3] = bits;
    // Offsets 8 and 10 hold the last column and row, inclusive and low byte first, so width 3 is
    // stored as 2. The first column and row at 4 to 7 stay zero.
    header[8] = static_cast<uint8_t>(width - 1);
    header[9] = static_cast<uint8_t>((width - 1) >> 8);
    header[10] = static_cast<uint8_t>(height - 1);
    header[11] = static_cast<uint8_t>((height - 1) >> 8);
    // Falling values make the header palette recognisable: entry 1 would be 197, 196, 195.
    for (int i = 0; i < 48; ++i) header[16 + i] = static_cast<uint8_t>(200 - i);
    header[65] = planes;
    header[66] = static_cast<uint8_t>(bytes_per_line);
    header[67] = static_cast<uint8_t>(bytes_per_line >> 8);
    return header;
}

class PcxRoundTrip : public CodecTest,
                     public ::testing::WithParamInterface<std::tuple<uint16_t, uint16_t>> {};

TEST_P(PcxRoundTrip, WritesWhatItReadsBackWithEvenLines) {
    const auto [depth, width] = GetParam();
    const Picture picture = pattern_picture(width, 5, depth);
    ASSERT_EQ(save(pcx_codec, "PIC.PCX", picture), 0);

    const Bytes file = read_file("PIC.PCX");
    ASSERT_GE(file.size(), 128u);
    const uint16_t stored = expected_stored_depth(depth);
    EXPECT_EQ(file[1], 5);
    // Eight bits are stored as one plane of whole bytes, while sixteen colours are stored as four
    // planes of one bit each.
    EXPECT_EQ(file[3], stored == 8 ? 8 : 1);
    EXPECT_EQ(file[65], stored == 4 ? 4 : 1);
    const unsigned bytes_per_line = file[66] | file[67] << 8;
    EXPECT_EQ(bytes_per_line % 2, 0u);
    // The required minimum is the width rounded up to whole bytes, and the check above then
    // demands an even number. For width 33 at one bit, (33 + 7) / 8 = 5, so a line takes at least
    // 6 bytes.
    EXPECT_GE(bytes_per_line, (width * (stored == 8 ? 8u : 1u) + 7) / 8);
    if (stored == 8) {
        // The 256-colour palette is the last 768 bytes, and its marker is the byte just before
        // them.
        EXPECT_EQ(file[file.size() - 769], 0x0C);
    }
    expect_reads_back(pcx_codec, "PIC.PCX", picture, stored);
}

INSTANTIATE_TEST_SUITE_P(DepthsAndOddWidths, PcxRoundTrip,
                         ::testing::Combine(::testing::Values<uint16_t>(1, 2, 4, 8),
                                            ::testing::Values<uint16_t>(1, 9, 16, 33)));

using PcxRead = CodecTest;

TEST_F(PcxRead, RunsCrossLinesAndPaddingAndHighLiteralsNeedACount) {
    // Width 3 in lines of 4 bytes: the run of 9s covers line 0's pad byte
    // and line 1's first pixel; 0xC5 is stored as a run of one.
    Bytes file = pcx_header(3, 2, 8, 1, 4);
    // A byte of 0xC0 or more is a count in its low six bits, so 0xC3, 5 means three fives.
    // Decoded, the lines are 5 5 5 9 and 9 0xC5 2 0. A bare 0xC5 would have been taken as a count
    // of five.
    append(file, {0xC3, 5, 0xC2, 9, 0xC1, 0xC5, 2, 0});
    Bytes palette(769, 0);
    palette[0] = 0x0C;
    // Each entry is a grey of its own index, so entry 200 must read 200 in each component.
    for (int i = 0; i < 768; ++i) palette[1 + i] = static_cast<uint8_t>(i / 3);
    append(file, palette);
    write_file("RUNS.PCX", file);

    Picture picture;
    ASSERT_EQ(load(pcx_codec, "RUNS.PCX", &picture), 0);
    EXPECT_EQ(picture.rows, (std::vector<Bytes>{{5, 5, 5}, {9, 0xC5, 2}}));
    EXPECT_EQ(picture.palette[3 * 200 + 1], 200);
}

TEST_F(PcxRead, EightBitsWithoutPaletteMarkerGiveAGreyRamp) {
    Bytes file = pcx_header(2, 1, 8, 1, 2);
    // The file is only 130 bytes long, too short to hold a 769-byte palette block.
    append(file, {7, 8});
    write_file("GREY.PCX", file);
    Picture picture;
    ASSERT_EQ(load(pcx_codec, "GREY.PCX", &picture), 0);
    EXPECT_EQ(picture.rows[0], (Bytes{7, 8}));
    EXPECT_EQ(picture.palette[3 * 128], 128);
    EXPECT_EQ(picture.palette[3 * 255 + 2], 255);
}

TEST_F(PcxRead, FourPlanesComposeNibblesAndVersionZeroUsesThePcColours) {
    Bytes file = pcx_header(8, 1, 1, 4, 2, 0);
    // Planes 0 to 3 of the one line, 2 bytes each: bit p of pixel x from plane p.
    append(file, {0xC1, 0xFF, 0, 0x0F, 0, 0x00, 0, 0x80, 0});
    // 0xFF needs the run of one, but 0x80 is below 0xC0 and stands for itself. Pixel 0 has its bit
    // set in planes 0 and 3, giving 1 + 8 = 9; pixels 4 to 7 have planes 0 and 1, giving 3.
    write_file("EGA.PCX", file);
    Picture picture;
    ASSERT_EQ(load(pcx_codec, "EGA.PCX", &picture), 0);
    EXPECT_EQ(picture.depth, 4);
    EXPECT_EQ(picture.rows[0], (Bytes{9, 1, 1, 1, 3, 3, 3, 3}));
    // Entry 1 is the PC colours' blue, not the header's bytes.
    EXPECT_EQ(Bytes(picture.palette.begin() + 3, picture.palette.begin() + 6), (Bytes{0, 0, 170}));
}

TEST_F(PcxRead, TwoColoursWithAnEmptyHeaderPaletteAreBlackAndWhite) {
    Bytes file = pcx_header(8, 1, 1, 1, 2, 2);
    // With all 48 palette bytes zero, both colours would be black and the picture invisible, so
    // black and white are expected instead.
    std::fill(file.begin() + 16, file.begin() + 64, 0);
    append(file, {0xC1, 0xF0, 0});
    write_file("MONO.PCX", file);
    Picture picture;
    ASSERT_EQ(load(pcx_codec, "MONO.PCX", &picture), 0);
    EXPECT_EQ(picture.rows[0], (Bytes{1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(picture.palette.begin(), picture.palette.begin() + 6), (Bytes{0, 0, 0, 255, 255, 255}));
}

TEST_F(PcxRead, TrueColourIsReportedAs24BitsAndRefused) {
    Bytes file = pcx_header(2, 1, 8, 3, 2);
    append(file, {1, 2, 3, 4, 5, 6});
    write_file("RGB.PCX", file);
    Picture picture;
    // The info starts zeroed, so the 24, which is 8 bits times 3 planes, must have been filled in
    // by the load although it refuses the picture.
    PictureInfo info{};
    EXPECT_EQ(load(pcx_codec, "RGB.PCX", &picture, &info), PICTURE_ERROR_TOO_MANY_COLOURS);
    EXPECT_EQ(info.bits_per_pixel, 24);
}

INSTANTIATE_TEST_SUITE_P(
    PcxFields, DamagedFile,
    ::testing::ValuesIn(damages_of(pcx_codec, "PCX",
                                   {Damage{"manufacturer", 0, {0x0B}, PICTURE_ERROR_BAD_DATA},
                                    Damage{"version 1", 1, {1}, PICTURE_ERROR_BAD_DATA},
                                    Damage{"encoding 2", 2, {2}, PICTURE_ERROR_BAD_DATA},
                                    Damage{"3 bits per plane", 3, {3}, PICTURE_ERROR_BAD_MODE},
                                    Damage{"xmin past xmax", 4, {200}, PICTURE_ERROR_BAD_DATA},
                                    Damage{"bytes per line below the width", 66, {2}, PICTURE_ERROR_BAD_DATA},
                                    Damage{"header cut", 100, {}, PICTURE_ERROR_BAD_DATA},
                                    Damage{"image cut", 300, {}, PICTURE_ERROR_BAD_DATA}})));

} // namespace
