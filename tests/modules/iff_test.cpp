/*
 * Checks the IFF codec on ILBM and PBM pictures. Files are nested byte vectors: bitmap_header,
 * colour_map and chunk make the parts, and form wraps them in the order given, which lets a test
 * leave out or reorder chunks. The round trip saves every depth from 1 to 8, packed and stored,
 * checks the chunk layout and loads the result. The read tests spell out BODY bytes for padding,
 * masks, run-length packing and special display modes, and a last group damages a saved file.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "modules/iff/iff_codec.h"
#include "platform/part_loader.h"
#include "tests/modules/codec_fixture.h"

namespace {

// One chunk: its id, big-endian length and data, and a pad byte after odd data.
Bytes chunk(const char* id, const Bytes& data) {
    // The length counts the data without its pad byte, so 3 data bytes are recorded as 3 but the
    // chunk takes 8 + 3 + 1 = 12 bytes.
    Bytes bytes(id, id + 4);
    put_be32(bytes, static_cast<uint32_t>(data.size()));
    append(bytes, data);
    if (data.size() % 2 == 1) bytes.push_back(0);
    return bytes;
}

Bytes form(const char* type, const std::vector<Bytes>& chunks) {
    // The form type is part of the FORM's data and counts towards its length.
    Bytes inside(type, type + 4);
    for (const Bytes& c : chunks) append(inside, c);
    return chunk("FORM", inside);
}

Bytes bitmap_header(uint16_t width, uint16_t height, uint8_t planes, uint8_t masking = 0,
                    uint8_t compression = 0) {
    // The 20 bytes are size, position (the zero), planes, masking, compression, a pad byte, the
    // transparent colour, the pixel aspect 1:1 and the page size, here the same as the picture's.
    Bytes header;
    put_be16(header, width);
    put_be16(header, height);
    put_be32(header, 0);
    append(header, {planes, masking, compression, 0, 0, 0, 1, 1});
    put_be16(header, width);
    put_be16(header, height);
    return chunk("BMHD", header);
}

// Entry i is (10 + i, 100 + i, 200 - i), so a misplaced entry or swapped colours show at once. The
// casts let large i wrap around within a byte.
Bytes colour_map(unsigned entries) {
    Bytes map;
    for (unsigned i = 0; i < entries; ++i)
        append(map,
               {static_cast<uint8_t>(10 + i), static_cast<uint8_t>(100 + i), static_cast<uint8_t>(200 - i)});
    return chunk("CMAP", map);
}

Bytes first_entries(const Picture& picture, unsigned count) {
    return Bytes(picture.palette.begin(), picture.palette.begin() + static_cast<long>(count * 3));
}

class IffRoundTrip : public CodecTest,
                     public ::testing::WithParamInterface<std::tuple<uint16_t, uint16_t, bool>> {};

TEST_P(IffRoundTrip, WritesIlbmOfThePicturesDepthAndReadsItBack) {
    const auto [depth, width, packed] = GetParam();
    const Picture picture = pattern_picture(width, 5, depth);
    ASSERT_EQ(save(iff_codec, "PIC.LBM", picture, packed ? 0 : iff_uncompressed), 0);

    const Bytes file = read_file("PIC.LBM");
    ASSERT_GE(file.size(), 48u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), (Bytes{'F', 'O', 'R', 'M'}));
    // The length excludes the FORM's own id and length field, which are 8 bytes.
    EXPECT_EQ(be32_at(file, 4) + 8, file.size());
    EXPECT_EQ(Bytes(file.begin() + 8, file.begin() + 16), (Bytes{'I', 'L', 'B', 'M', 'B', 'M', 'H', 'D'}));
    // FORM takes 12 bytes and the BMHD id and length 8, so the header's fields start at 20, with
    // planes at 20 + 8 and compression at 20 + 10.
    EXPECT_EQ(file[28], depth);                // planes
    EXPECT_EQ(file[30], packed ? 1 : 0);       // compression
    EXPECT_EQ(be32_at(file, 44), 3u << depth); // CMAP length
    // CMAP starts at 40 and its data at 48. The data is 3 * 2^depth bytes, an even number, so no
    // pad byte comes before BODY.
    const size_t body = 48 + (3u << depth);
    EXPECT_EQ(Bytes(file.begin() + static_cast<long>(body), file.begin() + static_cast<long>(body) + 4),
              (Bytes{'B', 'O', 'D', 'Y'}));
    const uint32_t body_length = be32_at(file, body + 4);
    EXPECT_EQ(body + 8 + body_length + body_length % 2, file.size());
    if (!packed) {
        // Each plane's row is rounded up to 16 bits: width 17 takes 2 words, so at depth 3 five
        // rows are 4 * 3 * 5 = 60 bytes. The packed length depends on the pixels and is checked
        // only against the file size.
        EXPECT_EQ(body_length, (width + 15u) / 16u * 2u * depth * 5u);
    }
    expect_reads_back(iff_codec, "PIC.LBM", picture, depth);
}

INSTANTIATE_TEST_SUITE_P(DepthsWidthsAndCompression, IffRoundTrip,
                         ::testing::Combine(::testing::Values<uint16_t>(1, 2, 3, 4, 5, 6, 7, 8),
                                            ::testing::Values<uint16_t>(1, 9, 16, 17, 33),
                                            ::testing::Bool()));

using IffRead = CodecTest;

TEST_F(IffRead, PaddingBitsPastAnOddWidthAreNotPixels) {
    // Width 5 in words of 16 bits: every bit past pixel 4 is set.
    write_file("PAD.LBM", form("ILBM", {bitmap_header(5, 1, 2), colour_map(4),
                                        chunk("BODY", {0b10101111, 0xFF, 0b01100111, 0xFF})}));
    Picture picture;
    ASSERT_EQ(load(iff_codec, "PAD.LBM", &picture), 0);
    // The first plane gives bit 0 and the second bit 1: 10101 and 01100 combine to 1, 2, 3, 0, 1.
    EXPECT_EQ(picture.rows, (std::vector<Bytes>{{1, 2, 3, 0, 1}}));
}

// A control byte n from 0 to 127 copies the next n + 1 bytes; a negative one repeats the next byte
// 1 - n times, so 0xFE, which is -2, gives three. A row is two bytes here, so the run starts in
// row 0 and ends in row 1, and a reader that restarts its unpacking at each row would lose the
// rest.
TEST_F(IffRead, ByteRun1MinusOneTwentyEightIsANoOpAndRunsMayCrossRows) {
    // Literal F0, the no-op, three 0Fs: row 0 is F0 0F, row 1 is 0F 0F.
    write_file("RUNS.LBM", form("ILBM", {bitmap_header(16, 2, 1, 0, 1), colour_map(2),
                                         chunk("BODY", {0x80, 0x00, 0xF0, 0x80, 0xFE, 0x0F})}));
    Picture picture;
    ASSERT_EQ(load(iff_codec, "RUNS.LBM", &picture), 0);
    EXPECT_EQ(picture.rows[0], (Bytes{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(picture.rows[1], (Bytes{0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1}));
}

// A reader that ignores the pad bytes looks for the next chunk one byte early and never finds
// BODY. Two planes allow four colours but the map has three, so the fourth entry must read as
// black.
TEST_F(IffRead, OddChunksArePaddedAndAShortColourMapLeavesTheRestBlack) {
    // A CMAP of three entries (9 bytes) and a 3-byte annotation, each with its pad byte.
    write_file("SHORT.LBM",
               form("ILBM", {bitmap_header(8, 1, 2), colour_map(3), chunk("ANNO", {'a', 'b', 'c'}),
                             chunk("BODY", {0x0F, 0, 0x33, 0})}));
    Picture picture;
    ASSERT_EQ(load(iff_codec, "SHORT.LBM", &picture), 0);
    EXPECT_EQ(picture.rows[0], (Bytes{0, 0, 2, 2, 1, 1, 3, 3}));
    EXPECT_EQ(first_entries(picture, 4), (Bytes{10, 100, 200, 11, 101, 199, 12, 102, 198, 0, 0, 0}));
}

TEST_F(IffRead, WithoutAColourMapThePictureIsGrey) {
    write_file("GREY.LBM", form("ILBM", {bitmap_header(2, 1, 2), chunk("BODY", {0x40, 0, 0x80, 0})}));
    Picture picture;
    ASSERT_EQ(load(iff_codec, "GREY.LBM", &picture), 0);
    EXPECT_EQ(picture.rows[0], (Bytes{2, 1}));
    // Two planes give four greys spaced 255 / 3 = 85 apart.
    EXPECT_EQ(first_entries(picture, 4), (Bytes{0, 0, 0, 85, 85, 85, 170, 170, 170, 255, 255, 255}));
}

// Masking 1 adds one stored plane to each row but not to the depth. Taken for colour, it would add
// 2 to every pixel; taken for the next row, it would make row 1 all ones.
TEST_F(IffRead, AMaskPlaneIsSkippedNotReadAsColour) {
    // Each row: the one colour plane, then the mask plane, all set.
    write_file("MASK.LBM", form("ILBM", {bitmap_header(8, 2, 1, 1), colour_map(2),
                                         chunk("BODY", {0xC3, 0, 0xFF, 0xFF, 0x18, 0, 0xFF, 0xFF})}));
    Picture picture;
    ASSERT_EQ(load(iff_codec, "MASK.LBM", &picture), 0);
    EXPECT_EQ(picture.depth, 1);
    EXPECT_EQ(picture.rows, (std::vector<Bytes>{{1, 1, 0, 0, 0, 0, 1, 1}, {0, 0, 0, 1, 1, 0, 0, 0}}));
}

// Width 3 is padded to 4 bytes, so the 9 and the 6 are not pixels. The second case has 6 bytes for
// two rows of 3, and the reader must accept it as rows without padding. In the packed case 3
// copies four bytes, 0xFF repeats the 4 twice and 1 copies two.
TEST_F(IffRead, PbmRowsHoldABytePerPixelPaddedToAWord) {
    const struct {
        const char* what;
        uint8_t compression;
        Bytes body;
    } cases[] = {{"stored", 0, {1, 2, 3, 9, 4, 4, 5, 6}},
                 {"stored without the pad bytes", 0, {1, 2, 3, 4, 4, 5}},
                 {"packed", 1, {3, 1, 2, 3, 9, 0xFF, 4, 1, 5, 6}}}; // 4 4 then 5 6: the pad a 6
    for (const auto& c : cases) {
        write_file("CHUNKY.LBM", form("PBM ", {bitmap_header(3, 2, 8, 0, c.compression), colour_map(256),
                                               chunk("BODY", c.body)}));
        Picture picture;
        ASSERT_EQ(load(iff_codec, "CHUNKY.LBM", &picture), 0) << c.what;
        EXPECT_EQ(picture.depth, 8) << c.what;
        EXPECT_EQ(picture.rows, (std::vector<Bytes>{{1, 2, 3}, {4, 4, 5}})) << c.what;
        EXPECT_EQ(first_entries(picture, 1), (Bytes{10, 100, 200})) << c.what;
    }
}

// The CAMG value 0x80 selects the mode in which colours 32 to 63 are the first 32 at half
// brightness. Entry 33 is half of entry 1: (11, 101, 199) becomes (5, 50, 99), rounded down. The
// body is six planes of one 16-bit word.
TEST_F(IffRead, ExtraHalfBriteMakesTheUpperColoursFromTheLower) {
    Bytes mode;
    put_be32(mode, 0x80);
    write_file("EHB.LBM", form("ILBM", {bitmap_header(1, 1, 6), chunk("CAMG", mode), colour_map(32),
                                        chunk("BODY", Bytes(12, 0))}));
    Picture picture;
    ASSERT_EQ(load(iff_codec, "EHB.LBM", &picture), 0);
    EXPECT_EQ(picture.depth, 6);
    EXPECT_EQ(Bytes(picture.palette.begin() + 33 * 3, picture.palette.begin() + 34 * 3), (Bytes{5, 50, 99}));
}

TEST_F(IffRead, HamAndDeepPicturesAreReportedAs24Bits) {
    Bytes ham;
    // 0x800 is the CAMG bit for hold-and-modify, where six planes make more colours than the 16 in
    // the map. The second file needs no mode: its 24 planes of one word, 48 bytes, already rule
    // out a palette.
    put_be32(ham, 0x800);
    const std::vector<Bytes> files = {form("ILBM", {bitmap_header(1, 1, 6), chunk("CAMG", ham),
                                                    colour_map(16), chunk("BODY", Bytes(12, 0))}),
                                      form("ILBM", {bitmap_header(1, 1, 24), chunk("BODY", Bytes(48, 0))})};
    for (const Bytes& file : files) {
        write_file("DEEP.LBM", file);
        Picture picture;
        PictureInfo info{};
        EXPECT_EQ(load(iff_codec, "DEEP.LBM", &picture, &info), PICTURE_ERROR_TOO_MANY_COLOURS);
        EXPECT_EQ(info.bits_per_pixel, 24);
    }
}

// Two packed bytes unpack to at most 128, so 2000 bytes need 16 pairs, 32 bytes; 15 pairs reach
// only 1920. The filler 0x81 is -127 as a control byte, a run of exactly 128, so the 32-byte body
// does cover every row.
TEST_F(IffRead, ABodyTooShortForItsRowsIsRefusedBeforeThePictureIsMade) {
    // 16 x 1000 at one plane: 2000 bytes stored, at least 32 packed.
    const struct {
        uint8_t compression;
        size_t body;
        uint16_t expected;
    } cases[] = {{0, 1999, PICTURE_ERROR_BAD_DATA},
                 {0, 2000, PICTURE_OK},
                 {1, 30, PICTURE_ERROR_BAD_DATA},
                 {1, 32, PICTURE_OK}};
    for (const auto& c : cases) {
        write_file("TALL.LBM", form("ILBM", {bitmap_header(16, 1000, 1, 0, c.compression), colour_map(2),
                                             chunk("BODY", Bytes(c.body, 0x81))}));
        PictureInfo info{};
        // Calls read_info alone, as the refusal has to come before any row is asked for.
        EXPECT_EQ(iff_codec.read_info(*host_services(), &info, path("TALL.LBM").c_str()), c.expected)
            << c.body << " bytes";
    }
}

TEST_F(IffRead, AFileWithoutABodyOrWithItBeforeTheHeaderIsRefused) {
    // The second body has the right length for 8 x 1 at one plane, so its place before the header
    // is all that is wrong with it.
    const std::vector<Bytes> files = {
        form("ILBM", {bitmap_header(8, 1, 1), colour_map(2)}),
        form("ILBM", {chunk("BODY", {0, 0}), bitmap_header(8, 1, 1), colour_map(2)})};
    for (const Bytes& file : files) {
        write_file("NOBODY.LBM", file);
        Picture picture;
        EXPECT_EQ(load(iff_codec, "NOBODY.LBM", &picture), PICTURE_ERROR_BAD_DATA);
    }
}

// The saved file: FORM at 0, BMHD at 12 (fields from 20), CMAP at 40, BODY at 816.
INSTANTIATE_TEST_SUITE_P(
    IffFields, DamagedFile,
    ::testing::ValuesIn(
        damages_of(iff_codec, "LBM",
                   {Damage{"FORM id", 0, {'F', 'O', 'R', 'N'}, PICTURE_ERROR_BAD_DATA},
                    Damage{"form type", 8, {'A', 'C', 'B', 'M'}, PICTURE_ERROR_BAD_DATA},
                    Damage{"FORM longer than the file", 4, {0, 0, 0x10, 0}, PICTURE_ERROR_BAD_DATA},
                    Damage{"header of 10 bytes", 16, {0, 0, 0, 10}, PICTURE_ERROR_BAD_DATA},
                    Damage{"zero width", 20, {0, 0}, PICTURE_ERROR_BAD_DATA},
                    Damage{"zero height", 22, {0, 0}, PICTURE_ERROR_BAD_DATA},
                    Damage{"nine planes", 28, {9}, PICTURE_ERROR_BAD_DATA},
                    Damage{"masking 4", 29, {4}, PICTURE_ERROR_BAD_DATA},
                    Damage{"compression 2", 30, {2}, PICTURE_ERROR_BAD_DATA},
                    Damage{"CMAP past the FORM", 44, {0x7F, 0, 0, 0}, PICTURE_ERROR_BAD_DATA},
                    Damage{"BODY shorter than its rows", 820, {0, 0, 0, 10}, PICTURE_ERROR_BAD_DATA},
                    Damage{"header cut", 10, {}, PICTURE_ERROR_BAD_DATA},
                    Damage{"rows cut", 900, {}, PICTURE_ERROR_BAD_DATA}})));

} // namespace
