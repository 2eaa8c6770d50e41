/*
 * Tests the PNG codec against its own output and against files that libpng writes directly. Saved
 * files are checked at fixed byte offsets before they are read back, and write_with_libpng
 * supplies the kinds of image that the tests need from elsewhere: interlaced, grey, true colour
 * and very wide. Palette and grey images must come back with the expected pixels and colours,
 * while the other kinds must be refused with a definite error. The closing tests alter, extend or
 * cut a good file.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>

#include "modules/common/picture_layout.h"
#include "modules/png/png_codec.h"
#include "tests/modules/codec_fixture.h"

namespace {

// A PNG that libpng writes: rows of one byte per sample, packed here to
// the bit depth; the palette (PLTE) only for palette images.
struct PngSpec {
    // The sizes have 32 bits, so that a spec can describe an image wider than the 16-bit limit of
    // a picture.
    uint32_t width, height;
    int bit_depth, colour_type;
    bool interlaced;
};

void write_with_libpng(const std::string& host, const PngSpec& spec, const std::vector<Bytes>& rows,
                       const Bytes& palette) {
    // There must be one row for each line of spec.height, because png_write_image takes that many
    // pointers. Each row needs width times samples per pixel bytes, doubled at 16 bits. A failed
    // assertion here only leaves this function; the calling test goes on.
    FILE* file = std::fopen(host.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, spec.width, spec.height, spec.bit_depth, spec.colour_type,
                 spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> colours;
    // Three bytes make one colour, and an incomplete group at the end is dropped. An empty palette
    // leaves the list empty, and then no PLTE is set.
    for (size_t i = 0; i + 2 < palette.size(); i += 3)
        colours.push_back({palette[i], palette[i + 1], palette[i + 2]});
    if (!colours.empty()) png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
    png_write_info(png, info);
    std::vector<Bytes> packed;
    for (const Bytes& row : rows) {
        // Packed rows need less room than this: 13 pixels of one bit fill 2 of the 13 bytes. The
        // spare bytes are not written to the file, since libpng takes the row length from the
        // header fields.
        Bytes out(row.size());
        if (spec.bit_depth < 8)
            pack_pixels(row.data(), static_cast<uint16_t>(row.size()), static_cast<uint16_t>(spec.bit_depth),
                        out.data());
        else
            out = row;
        packed.push_back(out);
    }
    std::vector<png_bytep> pointers;
    // The pointers refer to the bytes held in packed, which must stay unchanged until the image is
    // written.
    for (Bytes& row : packed) pointers.push_back(row.data());
    // This call makes the Adam7 passes itself, so the rows are given whole and in order for
    // interlaced images too.
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

class PngRoundTrip : public CodecTest,
                     public ::testing::WithParamInterface<std::tuple<uint16_t, uint16_t>> {};

TEST_P(PngRoundTrip, WritesAPaletteOfThePicturesColoursAtItsDepth) {
    const auto [depth, width] = GetParam();
    const Picture picture = pattern_picture(width, 6, depth);
    ASSERT_EQ(save(png_codec, "PIC.PNG", picture), 0);
    const Bytes file = read_file("PIC.PNG");
    // 45 bytes are the 8 of the signature, the 25 of IHDR and the 12 that frame a PLTE chunk,
    // enough for the offsets read below.
    ASSERT_GE(file.size(), 45u);
    // PNG allows palette depths of 1, 2, 4 and 8 only, so depth 3 is stored as 4 and depth 7 as 8.
    const uint8_t bit_depth = depth <= 2 ? static_cast<uint8_t>(depth) : depth <= 4 ? 4 : 8;
    EXPECT_EQ(file[24], bit_depth);
    EXPECT_EQ(file[25], 3); // palette image
    // Chunk lengths are stored high byte first. PLTE has to follow IHDR directly for this offset
    // to hold.
    const uint32_t plte_length = file[33] << 24 | file[34] << 16 | file[35] << 8 | file[36];
    EXPECT_EQ(Bytes(file.begin() + 37, file.begin() + 41), (Bytes{'P', 'L', 'T', 'E'}));
    // The palette keeps the picture's own number of colours: depth 3 gives 3 << 3 = 24 bytes, or 8
    // entries, although the stored 4 bits could index 16.
    EXPECT_EQ(plte_length, 3u << depth);
    expect_reads_back(png_codec, "PIC.PNG", picture, bit_depth);
}

INSTANTIATE_TEST_SUITE_P(DepthsAndOddWidths, PngRoundTrip,
                         ::testing::Combine(::testing::Values<uint16_t>(1, 2, 3, 4, 7, 8),
                                            ::testing::Values<uint16_t>(1, 3, 9, 33)));

// Files of other writers: palette and grey images at every depth, interlaced or not.
class PngRead : public CodecTest, public ::testing::WithParamInterface<PngSpec> {};

TEST_P(PngRead, GivesThePixelsAndThePaletteOrAGreyRamp) {
    const PngSpec& spec = GetParam();
    const unsigned colours = 1u << spec.bit_depth;
    Picture expected = pattern_picture(static_cast<uint16_t>(spec.width), static_cast<uint16_t>(spec.height),
                                       static_cast<uint16_t>(spec.bit_depth));
    const bool grey = spec.colour_type == PNG_COLOR_TYPE_GRAY;
    // A grey image carries no palette, so the expected one is replaced by the ramp that the loader
    // has to supply. The sample values then serve as palette indices unchanged.
    if (grey) grey_ramp(expected.palette.data(), static_cast<uint16_t>(colours));
    write_with_libpng(
        drive_.host("OTHER.PNG"), spec, expected.rows,
        grey ? Bytes() : Bytes(expected.palette.begin(), expected.palette.begin() + 3 * colours));
    expect_reads_back(png_codec, "OTHER.PNG", expected, static_cast<uint16_t>(spec.bit_depth));
}

// A width of 13 leaves the last byte partly used at 1, 2 and 4 bits. In the interlaced 1 x 1 image
// only the first of the seven passes holds a pixel, so the others are empty.
INSTANTIATE_TEST_SUITE_P(Kinds, PngRead,
                         ::testing::Values(PngSpec{13, 9, 1, PNG_COLOR_TYPE_PALETTE, false},
                                           PngSpec{13, 9, 2, PNG_COLOR_TYPE_PALETTE, true},
                                           PngSpec{13, 9, 4, PNG_COLOR_TYPE_PALETTE, true},
                                           PngSpec{13, 9, 8, PNG_COLOR_TYPE_PALETTE, true},
                                           PngSpec{1, 1, 8, PNG_COLOR_TYPE_PALETTE, true},
                                           PngSpec{5, 3, 1, PNG_COLOR_TYPE_GRAY, false},
                                           PngSpec{13, 9, 2, PNG_COLOR_TYPE_GRAY, true},
                                           PngSpec{13, 9, 8, PNG_COLOR_TYPE_GRAY, false}));

// Tests defined with TEST_F share the fixture but get no parameter, so they must not call
// GetParam.
TEST_F(PngRead, TrueColourAndDeepGreyAreReportedAs24Bits) {
    const struct {
        int bit_depth, colour_type, bytes_per_pixel;
    } kinds[] = {{8, PNG_COLOR_TYPE_RGB, 3},
                 {8, PNG_COLOR_TYPE_RGBA, 4},
                 {16, PNG_COLOR_TYPE_GRAY, 2},
                 {8, PNG_COLOR_TYPE_GRAY_ALPHA, 2}};
    for (const auto& kind : kinds) {
        // Rows hold two pixels of bytes_per_pixel bytes each. At 8 bits and above they are written
        // as they are, without packing.
        write_with_libpng(drive_.host("RGB.PNG"), {2, 2, kind.bit_depth, kind.colour_type, false},
                          {Bytes(2 * kind.bytes_per_pixel, 9), Bytes(2 * kind.bytes_per_pixel, 3)}, {});
        Picture picture;
        PictureInfo info{};
        EXPECT_EQ(load(png_codec, "RGB.PNG", &picture, &info), PICTURE_ERROR_TOO_MANY_COLOURS)
            << kind.colour_type;
        // The answer is 24 for each kind, even where the file itself uses 16 or 32 bits per pixel.
        EXPECT_EQ(info.bits_per_pixel, 24);
    }
}

TEST_F(PngRead, WidthBeyond16BitsIsTooLarge) {
    // 70000 cut to 16 bits would be 4464, a plausible width, so the check has to come before any
    // narrowing. Eight bits per sample also keep the row away from pack_pixels, whose width is
    // passed as 16 bits.
    write_with_libpng(drive_.host("WIDE.PNG"), {70000, 1, 8, PNG_COLOR_TYPE_GRAY, false}, {Bytes(70000, 1)},
                      {});
    Picture picture;
    EXPECT_EQ(load(png_codec, "WIDE.PNG", &picture), PICTURE_ERROR_TOO_LARGE);
}

// Bytes after IEND, as some writers leave them, are ignored as other
// readers ignore them; a file cut inside IEND is damaged.
TEST_F(PngRead, BytesAfterTheEndChunkAreIgnoredAndACutEndChunkIsNot) {
    const Picture picture = pattern_picture(13, 7, 4);
    ASSERT_EQ(save(png_codec, "PIC.PNG", picture), 0);
    const Bytes file = read_file("PIC.PNG");
    Bytes trailing = file;
    trailing.insert(trailing.end(), 300, 0x5A);
    write_file("MORE.PNG", trailing);
    expect_reads_back(png_codec, "MORE.PNG", picture, 4);
    // IEND ends with a four-byte checksum, so losing two bytes damages only that; the image data
    // before it is complete.
    write_file("CUT.PNG", Bytes(file.begin(), file.end() - 2));
    Picture cut;
    EXPECT_EQ(load(png_codec, "CUT.PNG", &cut), PICTURE_ERROR_BAD_DATA);
}

// The good file: signature, IHDR at 8 (width at 16, height at 20), PLTE at 33.
INSTANTIATE_TEST_SUITE_P(
    PngFields, DamagedFile,
    ::testing::ValuesIn(damages_of(png_codec, "PNG",
                                   {Damage{"signature", 1, {'X'}, PICTURE_ERROR_BAD_DATA},
                                    Damage{"header checksum", 29, {0, 0, 0, 0}, PICTURE_ERROR_BAD_DATA},
                                    Damage{"header cut", 20, {}, PICTURE_ERROR_BAD_DATA},
                                    Damage{"image data cut", 900, {}, PICTURE_ERROR_BAD_DATA}})));

} // namespace
