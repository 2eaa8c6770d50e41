// IFF pictures exchanged with outside tools: netpbm writes them
// (ppmtoilbm) and reads them (ilbmtoppm), SDL_image reads them;
// ImageMagick and Pillow have no IFF reader.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "resources/config_block.h"
#include "tests/files/interop_fixture.h"
#include "tests/support/run_command.h"

namespace {

// The first n colours of the test palette as colours of one row.
Rgb test_palette(unsigned n) {
    // The palette takes the form of a picture n pixels wide and one high, so it can be written as
    // a map file for ppmtoilbm and compared directly with the colour map that ilbmtoppm extracts.
    Rgb palette{static_cast<uint16_t>(n), 1, {}};
    for (unsigned k = 0; k < n; ++k) {
        const Bytes c = colour(k);
        palette.pixels.insert(palette.pixels.end(), c.begin(), c.end());
    }
    return palette;
}

// The picture as SDL_image shows it: SDL_image widens a picture to a
// multiple of 16 pixels, showing the clear padding bits as colour 0.
Rgb sdl_view(const Rgb& rgb) {
    // Rounds up to a multiple of 16: 29 becomes (29 + 15) / 16 * 16 = 32, three padding pixels per
    // row, while a width of 32 stays 32.
    const uint16_t width = static_cast<uint16_t>((rgb.width + 15) / 16 * 16);
    Rgb wide{width, rgb.height, {}};
    const Bytes padding = colour(0);
    for (uint16_t y = 0; y < rgb.height; ++y) {
        const auto row = rgb.pixels.begin() + static_cast<long>(y) * rgb.width * 3;
        wide.pixels.insert(wide.pixels.end(), row, row + rgb.width * 3);
        for (uint16_t x = rgb.width; x < width; ++x)
            wide.pixels.insert(wide.pixels.end(), padding.begin(), padding.end());
    }
    return wide;
}

class IffInterop : public Interop {
protected:
    // The parentheses make the 2>&1 that run appends apply to the whole group, so the tools'
    // messages cannot land in NET.PPM.
    std::string netpbm_reading(const std::string& name, const char* options = "") {
        return std::string("(ilbmtoppm ") + options + " " + drive_.host(name) + " | ppmtoppm > " +
               drive_.host("NET.PPM") + ")";
    }
    // This program is given the output file as an argument, so it needs no redirection and no
    // parentheses.
    std::string sdl_reading(const std::string& name) {
        return std::string(KSTV_SDL_IMAGE_PPM) + " " + drive_.host(name) + " " + drive_.host("SDL.PPM");
    }
};

TEST_F(IffInterop, PicturesThatNetpbmWritesOpenWithTheirColoursAndPalette) {
    // The mask: a triangle of the picture, in a plane after each row's colour planes.
    std::ofstream mask(drive_.host("MASK.PBM"));
    // In this text bitmap 1 marks x >= y: row 0 is all ones, and row 10 starts with ten zeros.
    mask << "P1\n" << pattern_width << " " << pattern_height << "\n";
    for (unsigned y = 0; y < pattern_height; ++y)
        for (unsigned x = 0; x < pattern_width; ++x) mask << (x >= y ? "1 " : "0 ");
    // Closing writes out the buffered text before ppmtoilbm opens the file.
    mask.close();
    const struct {
        unsigned colours;
        std::string options;
        const char* name;
    } cases[] = {{2, "", "NET2.LBM"},
                 {4, "-nocompress", "NET4.LBM"},
                 {16, "", "NET16.LBM"},
                 {256, "", "NET256.LBM"},
                 {256, "-nocompress", "NET256U.LBM"},
                 {4, "-maskfile " + drive_.host("MASK.PBM"), "NETMASK.LBM"}};
    for (const auto& c : cases) {
        write_ppm(drive_.host("REF.PPM"), expected_picture(c.colours));
        // The map fixes the order of the colours in the file; without it the palette could not be
        // compared entry by entry.
        write_ppm(drive_.host("MAP.PPM"), test_palette(c.colours));
        ASSERT_EQ(run("(ppmtoilbm -maxplanes 8 -map " + drive_.host("MAP.PPM") + " " + c.options + " " +
                      drive_.host("REF.PPM") + " > " + drive_.host(c.name) + ")"),
                  0)
            << c.name;
        Bytes palette;
        // The masked file must give the full picture too: the extra plane has to be skipped in
        // each row, not taken as pixels.
        EXPECT_EQ(ours(c.name, &palette), expected_picture(c.colours)) << c.name;
        EXPECT_EQ(palette, test_palette(c.colours).pixels) << c.name;
    }
}

TEST_F(IffInterop, PicturesTheModuleWritesOpenInNetpbmAndSdlImageWithTheirPalette) {
    // Depth 5 gives 32 colours, a number of planes that does not divide a byte evenly.
    for (uint16_t depth : {uint16_t{1}, uint16_t{2}, uint16_t{4}, uint16_t{5}, uint16_t{8}}) {
        const std::string name = "OURS" + std::to_string(depth) + ".LBM";
        save_ours(name, depth);
        const Rgb expected = expected_picture(1u << depth);
        EXPECT_EQ(theirs(netpbm_reading(name), "NET.PPM"), expected) << name << " in netpbm";
        EXPECT_EQ(theirs(sdl_reading(name), "SDL.PPM"), sdl_view(expected)) << name << " in SDL_image";
        EXPECT_EQ(theirs(netpbm_reading(name, "-cmaponly"), "NET.PPM"), test_palette(1u << depth))
            << name << "'s colour map in netpbm";
    }
}

TEST_F(IffInterop, TheOptionWordChoosesTheCompressionThatNetpbmReports) {
    // The configuration is shared with the other tests, so the old word is put back after the
    // loop.
    const uint16_t kept = config_block.iff_flags;
    // Bit 0 alone decides here: 0x8001 must give the same uncompressed file as 1.
    const struct {
        uint16_t flags;
        uint8_t compression;
        const char* reported;
    } cases[] = {
        {0, 1, "compression: byterun1"}, {1, 0, "compression: none"}, {0x8001, 0, "compression: none"}};
    for (const auto& c : cases) {
        config_block.iff_flags = c.flags;
        save_ours("OPTION.LBM", 4);
        // Offset 30 is the compression byte: 12 bytes of FORM header, 8 of chunk header, then 10
        // into the BMHD data. at() throws on a shorter file instead of reading past its end.
        EXPECT_EQ(read_file("OPTION.LBM").at(30), c.compression) << c.flags;
        // The same command also writes NET.PPM, which is read below, so one run checks both the
        // report and the pixels.
        const CommandOutcome verbose = run_command(netpbm_reading("OPTION.LBM", "-verbose"));
        EXPECT_NE(verbose.output.find(c.reported), std::string::npos) << verbose.output;
        Rgb netpbm;
        EXPECT_TRUE(read_ppm(drive_.host("NET.PPM"), &netpbm));
        EXPECT_EQ(netpbm, expected_picture(16)) << c.flags;
    }
    config_block.iff_flags = kept;
}

} // namespace
