// MacPaint pictures exchanged with outside tools: netpbm writes them
// (pbmtomacp, without a MacBinary header) and reads them with or without
// one (macptopbm); ImageMagick reads them only with a MacBinary header (it
// takes the rows of every file to start 640 bytes in); Pillow has no
// MacPaint reader.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "resources/config_block.h"
#include "tests/files/interop_fixture.h"
#include "tests/support/run_command.h"

namespace {

constexpr uint16_t page_width = 576, page_height = 720;

Bytes black_and_white(unsigned k) { return k == 0 ? Bytes{255, 255, 255} : Bytes{0, 0, 0}; }

// The white page with the two-colour pattern at its top left, black where
// the pattern has ink_index.
Rgb expected_page(unsigned ink_index) {
    Rgb page{page_width, page_height, Bytes(size_t{page_width} * page_height * 3, 255)};
    for (unsigned y = 0; y < pattern_height; ++y)
        for (unsigned x = 0; x < pattern_width; ++x)
            if (index_at(x, y, 2) == ink_index)
                std::fill_n(page.pixels.begin() + static_cast<long>((y * page_width + x) * 3), 3, 0);
    return page;
}

size_t black_pixels(const Rgb& rgb) {
    size_t count = 0;
    for (size_t i = 0; i < rgb.pixels.size(); i += 3) count += rgb.pixels[i] == 0 ? 1 : 0;
    return count;
}

class MacPaintInterop : public Interop {
protected:
    std::string netpbm_reading(const std::string& name) {
        return "(macptopbm " + drive_.host(name) + " | ppmtoppm > " + drive_.host("NET.PPM") + ")";
    }
    std::string image_magick_reading(const std::string& name) {
        return std::string(image_magick) + " MAC:" + drive_.host(name) +
               " -depth 8 ppm:" + drive_.host("IM.PPM");
    }
};

TEST_F(MacPaintInterop, PicturesThatNetpbmWritesOpenWithTheirPixels) {
    std::ofstream pbm(drive_.host("REF.PBM"));
    pbm << "P1\n" << pattern_width << " " << pattern_height << "\n";
    size_t ink = 0;
    for (unsigned y = 0; y < pattern_height; ++y)
        for (unsigned x = 0; x < pattern_width; ++x) {
            pbm << index_at(x, y, 2) << " ";
            ink += index_at(x, y, 2);
        }
    pbm.close();
    ASSERT_EQ(run("(pbmtomacp " + drive_.host("REF.PBM") + " > " + drive_.host("NET.MAC") + ")"), 0);
    const Rgb netpbm = theirs(netpbm_reading("NET.MAC"), "NET.PPM"); // the pattern in the page's middle
    EXPECT_EQ(black_pixels(netpbm), ink);
    EXPECT_EQ(ours("NET.MAC"), netpbm);
}

TEST_F(MacPaintInterop, PicturesTheModuleWritesOpenInNetpbmAndImageMagickWithTheHeaderAskedFor) {
    const uint16_t kept = config_block.macbinary_flags;
    const struct {
        uint16_t flags;
        bool macbinary;
        const char* reported; // by macptopbm
    } cases[] = {{0, true, "contains a MacBinary header"},
                 {1, true, "contains a MacBinary header"},
                 {2, false, "does not start with a MacBinary header"},
                 {3, false, "does not start with a MacBinary header"}};
    for (const auto& c : cases) {
        config_block.macbinary_flags = c.flags;
        // Black and white, and the pattern's own colours, whose colour 0 is the darker.
        const struct {
            Bytes (*colour_of)(unsigned);
            unsigned ink_index;
        } palettes[] = {{black_and_white, 1}, {colour, 0}};
        for (const auto& palette : palettes) {
            save_ours("OURS.MAC", 1, palette.colour_of);
            const Rgb expected = expected_page(palette.ink_index);
            const CommandOutcome netpbm = run_command(netpbm_reading("OURS.MAC"));
            EXPECT_NE(netpbm.output.find(c.reported), std::string::npos) << c.flags << ": " << netpbm.output;
            Rgb netpbm_page;
            EXPECT_TRUE(read_ppm(drive_.host("NET.PPM"), &netpbm_page));
            EXPECT_EQ(netpbm_page, expected) << c.flags << " in netpbm";
            if (c.macbinary) {
                EXPECT_EQ(theirs(image_magick_reading("OURS.MAC"), "IM.PPM"), expected)
                    << c.flags << " in ImageMagick";
            }
            EXPECT_EQ(ours("OURS.MAC"), expected) << c.flags;
        }
    }
    config_block.macbinary_flags = kept;
}

} // namespace
