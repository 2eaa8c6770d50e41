/*
 * Checks the GIF codec on its own output and on streams assembled here. CodeStream packs LZW codes
 * while tracking the width a decoder would expect, so a test can choose the exact codes: no
 * leading clear code, a table that fills up, or a code used while it is being defined. gif_screen,
 * image_descriptor and CodeStream::blocks give the parts of a file in the order they must be
 * appended, with the byte 0x3B closing it. Further tests cover interlacing, the first frame of an
 * animation and damaged fields.
 */
#include <gtest/gtest.h>

#include "modules/gif/gif_codec.h"
#include "tests/modules/codec_fixture.h"

namespace {

// LZW codes as a GIF stream packs them: least significant bit first, the
// width growing as a decoder's table does, in sub-blocks of 255 bytes.
class CodeStream {
public:
    explicit CodeStream(uint8_t code_size) : code_size_(code_size) { restart(); }
    uint16_t clear() const { return static_cast<uint16_t>(1u << code_size_); }
    uint16_t end() const { return static_cast<uint16_t>(clear() + 1); }
    // A code; defines = whether a decoder adds a table entry on reading it.
    void code(uint16_t value) {
        // Fewer than 8 bits are pending here, so a code of up to 12 bits fits above them with room
        // to spare.
        bits_ |= uint64_t{value} << count_;
        count_ += width_;
        while (count_ >= 8) {
            bytes_.push_back(static_cast<uint8_t>(bits_));
            bits_ >>= 8;
            count_ -= 8;
        }
        // The clear code itself has gone out at the old width; only the codes after it start again
        // at the narrow one.
        if (value == clear()) {
            restart();
            return;
        }
        // A decoder makes an entry from the previous string and the start of the current one, so
        // the first code after a restart defines nothing.
        if (first_) {
            first_ = false;
            return;
        }
        if (next_ < 4096) ++next_;
        // The width grows once the next free code no longer fits. With code size 2, next_ starts
        // at 6 and the width at 3; the third code brings next_ to 8 and the width to 4. At 4096
        // entries next_ stops and the width stays at 12.
        if (next_ == 1u << width_ && width_ < 12) ++width_;
    }
    // Every pixel as a literal code, as a decoder takes it.
    void literals(const Bytes& pixels) {
        for (uint8_t p : pixels) code(p);
    }
    // Works on a copy, so the stream itself is unchanged. Left-over bits become a last byte filled
    // with zeros. The result is the code size, then sub-blocks each led by their length, then an
    // empty block: 600 bytes are split as 255, 255 and 90.
    Bytes blocks() {
        Bytes all = bytes_;
        if (count_ > 0) all.push_back(static_cast<uint8_t>(bits_));
        Bytes out = {code_size_};
        for (size_t i = 0; i < all.size(); i += 255) {
            const size_t n = std::min<size_t>(255, all.size() - i);
            out.push_back(static_cast<uint8_t>(n));
            out.insert(out.end(), all.begin() + static_cast<long>(i), all.begin() + static_cast<long>(i + n));
        }
        out.push_back(0);
        return out;
    }

private:
    void restart() {
        // Clear and end take the first two codes above the pixel values: size 8 has clear 256, end
        // 257, first free code 258 and starts at 9 bits.
        next_ = clear() + 2u;
        width_ = code_size_ + 1u;
        first_ = true;
    }
    uint8_t code_size_;
    unsigned next_ = 0, width_ = 0;
    bool first_ = true;
    uint64_t bits_ = 0;
    unsigned count_ = 0;
    Bytes bytes_;
};

// Header and screen of width x height with a global table of 2^bits greys.
Bytes gif_screen(uint16_t width, uint16_t height, uint8_t bits, const char* version = "GIF89a") {
    Bytes file(version, version + 6);
    put_u16(file, width);
    put_u16(file, height);
    // The high bit announces a global table and the low three bits hold its size less one: 8 bits
    // give 7, for 256 entries. The two zeros are background colour and aspect ratio.
    append(file, {static_cast<uint8_t>(0x80 | (bits - 1)), 0, 0});
    for (unsigned i = 0; i < 1u << bits; ++i)
        append(file, {static_cast<uint8_t>(i), static_cast<uint8_t>(i), 7});
    return file;
}

// Ten bytes in all. In flags, 0x40 means interlaced rows and 0x80 a local table, with its size
// less one in the low three bits.
Bytes image_descriptor(uint16_t left, uint16_t top, uint16_t width, uint16_t height, uint8_t flags) {
    Bytes out = {0x2C};
    put_u16(out, left);
    put_u16(out, top);
    put_u16(out, width);
    put_u16(out, height);
    out.push_back(flags);
    return out;
}

// A one-image file of literal codes.
Bytes literal_gif(uint16_t width, uint16_t height, const Bytes& pixels, uint8_t flags = 0) {
    Bytes file = gif_screen(width, height, 8);
    append(file, image_descriptor(0, 0, width, height, flags));
    CodeStream codes(8);
    codes.code(codes.clear());
    codes.literals(pixels);
    codes.code(codes.end());
    append(file, codes.blocks());
    file.push_back(0x3B);
    return file;
}

class GifRoundTrip : public CodecTest,
                     public ::testing::WithParamInterface<std::tuple<uint16_t, uint16_t>> {};

TEST_P(GifRoundTrip, WritesTheDepthsOwnTableAndReadsBack) {
    const auto [depth, width] = GetParam();
    const Picture picture = pattern_picture(width, 70, depth);
    ASSERT_EQ(save(gif_codec, "PIC.GIF", picture), 0);
    const Bytes file = read_file("PIC.GIF");
    ASSERT_GE(file.size(), 13u);
    EXPECT_EQ(file[10] & 7, depth - 1); // a global table of exactly 2^depth entries
    // The byte follows the 13-byte screen, the table and the 10-byte descriptor: at depth 3, 13 +
    // 24 + 10 = 47. One-bit pictures use 2, the smallest code size GIF allows.
    EXPECT_EQ(file[13 + (3u << depth) + 10], depth < 2 ? 2 : depth); // LZW code size
    expect_reads_back(gif_codec, "PIC.GIF", picture, depth);
}

INSTANTIATE_TEST_SUITE_P(DepthsAndOddWidths, GifRoundTrip,
                         ::testing::Combine(::testing::Values<uint16_t>(1, 2, 3, 4, 5, 8),
                                            ::testing::Values<uint16_t>(1, 9, 33, 700)));

using GifFile = CodecTest;

TEST_F(GifFile, OptionBitChoosesThe87aHeaderAndNothingElse) {
    const Picture picture = pattern_picture(20, 10, 4);
    ASSERT_EQ(save(gif_codec, "A.GIF", picture, gif_87a_option), 0);
    ASSERT_EQ(save(gif_codec, "B.GIF", picture, 0), 0);
    Bytes a = read_file("A.GIF"), b = read_file("B.GIF");
    EXPECT_EQ(Bytes(a.begin(), a.begin() + 6), (Bytes{'G', 'I', 'F', '8', '7', 'a'}));
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 6), (Bytes{'G', 'I', 'F', '8', '9', 'a'}));
    // Changing the one differing character turns 87a into 89a; everything else must then be equal.
    a[4] = '9';
    EXPECT_EQ(a, b);
}

TEST_F(GifFile, TableThatFillsWithoutAClearCodeGoesOnAt12Bits) {
    // From 258 the table is full after 3838 more entries, which 3839 literals bring about. The
    // last row starts at pixel 5900, so it is read wholly after that point.
    Bytes pixels(100 * 60);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 % 251);
    write_file("FULL.GIF", literal_gif(100, 60, pixels));
    Picture picture;
    ASSERT_EQ(load(gif_codec, "FULL.GIF", &picture), 0);
    EXPECT_EQ(picture.rows[59], Bytes(pixels.end() - 100, pixels.end()));
}

TEST_F(GifFile, StreamWithoutALeadingClearCodeAndWithRepeatedStrings) {
    Bytes file = gif_screen(4, 1, 1);
    append(file, image_descriptor(0, 0, 4, 1, 0));
    // Clear is 4 and end is 5, so 6 is the first free code. It arrives before the decoder has
    // finished its entry and must mean the previous string plus its own first pixel, 1 1.
    CodeStream codes(2);
    codes.code(1); // 1
    codes.code(6); // the code being defined: 1 1
    codes.code(0); // 0
    codes.code(codes.end());
    append(file, codes.blocks());
    file.push_back(0x3B);
    write_file("NOCLEAR.GIF", file);
    Picture picture;
    ASSERT_EQ(load(gif_codec, "NOCLEAR.GIF", &picture), 0);
    // The depth comes from the two-entry colour table, not from the code size of 2.
    EXPECT_EQ(picture.depth, 1);
    EXPECT_EQ(picture.rows[0], (Bytes{1, 1, 1, 0}));
}

TEST_F(GifFile, CodeSizesOutside2To8AreRefused) {
    for (uint8_t size : {uint8_t{0}, uint8_t{1}, uint8_t{9}, uint8_t{13}}) {
        Bytes file = literal_gif(3, 1, {1, 2, 3});
        // 13 for the screen, 768 for the table and 10 for the descriptor lead to the code size
        // byte.
        file[13 + 768 + 10] = size;
        write_file("SIZE.GIF", file);
        Picture picture;
        EXPECT_EQ(load(gif_codec, "SIZE.GIF", &picture), PICTURE_ERROR_BAD_DATA) << int{size};
    }
}

// Row r of the file holds the value r; the picture shows where each went.
class GifInterlaced : public CodecTest, public ::testing::WithParamInterface<std::pair<uint16_t, Bytes>> {};

// The passes take every 8th row from 0, every 8th from 4, every 4th from 2 and every 2nd from 1.
// For height 5 the file's rows go to picture rows 0, 4, 2, 1, 3, so the picture shows 0, 3, 2, 4,
// 1. Small heights leave some passes empty, and those must take no row from the file.
TEST_P(GifInterlaced, RowsGoToTheirPasses) {
    const auto& [height, file_row_of_picture_row] = GetParam();
    Bytes pixels;
    for (uint16_t r = 0; r < height; ++r) append(pixels, {static_cast<uint8_t>(r), static_cast<uint8_t>(r)});
    write_file("LACE.GIF", literal_gif(2, height, pixels, 0x40));
    Picture picture;
    ASSERT_EQ(load(gif_codec, "LACE.GIF", &picture), 0);
    for (uint16_t y = 0; y < height; ++y) EXPECT_EQ(picture.rows[y][0], file_row_of_picture_row[y]) << y;
}

INSTANTIATE_TEST_SUITE_P(Heights, GifInterlaced,
                         ::testing::Values(std::pair<uint16_t, Bytes>{1, {0}},
                                           std::pair<uint16_t, Bytes>{2, {0, 1}},
                                           std::pair<uint16_t, Bytes>{5, {0, 3, 2, 4, 1}},
                                           std::pair<uint16_t, Bytes>{9, {0, 5, 3, 6, 2, 7, 4, 8, 1}}));

// The picture must have the size of the screen, 4 x 3, with the 2 x 1 image at column 1, row 1 and
// background colour 3 around it. Both extensions have to be skipped by their sub-block lengths to
// reach the image, and its local table replaces the global one in the palette.
TEST_F(GifFile, FirstImageOfAnAnimationWithLocalTableOnItsScreen) {
    Bytes file = gif_screen(4, 3, 2, "GIF87a");
    file[11] = 3;                                             // background colour
    append(file, {0x21, 0xFF, 3, 'A', 'B', 'C', 2, 9, 9, 0}); // application extension
    append(file, {0x21, 0xF9, 4, 0, 10, 0, 0, 0});            // graphic control
    Bytes first = image_descriptor(1, 1, 2, 1, 0x81);         // local table of 4 entries
    append(first, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120});
    append(file, first);
    CodeStream codes(2);
    codes.code(codes.clear());
    codes.literals({1, 2});
    codes.code(codes.end());
    append(file, codes.blocks());
    // This frame covers the whole screen with colour 0, so decoding it as well would wipe out the
    // expected rows.
    append(file, image_descriptor(0, 0, 4, 3, 0)); // a second frame
    CodeStream more(2);
    more.literals(Bytes(12, 0));
    append(file, more.blocks());
    file.push_back(0x3B);
    write_file("ANIM.GIF", file);
    Picture picture;
    ASSERT_EQ(load(gif_codec, "ANIM.GIF", &picture), 0);
    EXPECT_EQ(picture.rows, (std::vector<Bytes>{{3, 3, 3, 3}, {3, 1, 2, 3}, {3, 3, 3, 3}}));
    EXPECT_EQ(Bytes(picture.palette.begin(), picture.palette.begin() + 6), (Bytes{10, 20, 30, 40, 50, 60}));
}

// The good file: 13-byte screen, 768-byte table, image at 781, code size at 791.
INSTANTIATE_TEST_SUITE_P(GifFields, DamagedFile,
                         ::testing::ValuesIn(damages_of(
                             gif_codec, "GIF",
                             {Damage{"signature", 0, {'G', 'I', 'X'}, PICTURE_ERROR_BAD_DATA},
                              Damage{"version 88a", 3, {'8', '8'}, PICTURE_ERROR_BAD_DATA},
                              Damage{"no image before the trailer", 781, {0x3B}, PICTURE_ERROR_BAD_DATA},
                              Damage{"zero image width", 786, {0, 0}, PICTURE_ERROR_BAD_DATA},
                              Damage{"image past 65,535 columns", 782, {0xFF, 0xFF}, PICTURE_ERROR_TOO_LARGE},
                              Damage{"code size 12", 791, {12}, PICTURE_ERROR_BAD_DATA},
                              Damage{"undefined first code", 793, {0xFF, 0xFF}, PICTURE_ERROR_BAD_DATA},
                              Damage{"table cut", 500, {}, PICTURE_ERROR_BAD_DATA},
                              Damage{"data cut", 900, {}, PICTURE_ERROR_BAD_DATA}})));

} // namespace
