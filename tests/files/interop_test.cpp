// Pictures exchanged with outside tools (ImageMagick, netpbm and Debian's Pillow):
// what they write opens here with the same colours at every pixel, and
// what the modules write opens there the same way. Colours are compared
// through PPM files that the tools themselves write.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/files/interop_fixture.h"
#include "files/picture_load.h"
#include "files/picture_save.h"
#include "imagemem/bitmap.h"
#include "resources/config_block.h"
#include "tests/files/files_fixture.h"

namespace {

// Pillow script: writes an n-colour picture of the test pattern.
std::string pillow_writer(unsigned colours, const std::string& out) {
    // The script repeats the formulas of index_at and colour, with % 256 where C++ drops the high
    // bits in a cast. Two colours are written as a black and white image in mode '1', with index 1
    // as 255, and so do not carry the test palette.
    std::ostringstream script;
    script << "from PIL import Image\n"
           << "n = " << colours << "\n"
           << "w, h = " << pattern_width << ", " << pattern_height << "\n"
           << "ix = [(x * 7 + y * 3 + x * y) % n for y in range(h) for x in range(w)]\n"
           << "if n == 2:\n"
           << "    im = Image.new('1', (w, h)); im.putdata([255 * i for i in ix])\n"
           << "else:\n"
           << "    im = Image.new('P', (w, h))\n"
           << "    im.putpalette([v for k in range(256) for v in ((k * 37 + 5) % 256, 255 - k, (k * 11) % "
              "256)])\n"
           << "    im.putdata(ix)\n"
           << "im.save('" << out << "')\n";
    return script.str();
}

TEST_F(Interop, PicturesThatImageMagickWritesOpenWithTheirColours) {
    // Each option string ends in a format prefix that must touch the file path, as in PCX:
    // followed by the path, which is why no space is added when the command is built. Beside the
    // plain files, the list covers run-length BMP at 8 and 4 bits, interlaced GIF and PNG, and
    // TIFF with LZW, without compression and in Zip tiles.
    const struct {
        unsigned colours;
        const char* options;
        const char* name;
    } cases[] = {{2, "-type Palette PCX:", "IM2.PCX"},
                 {16, "-type Palette PCX:", "IM16.PCX"},
                 {256, "-type Palette PCX:", "IM256.PCX"},
                 {2, "-type Palette BMP3:", "IM2.BMP"},
                 {16, "-type Palette BMP3:", "IM16.BMP"},
                 {256, "-type Palette BMP3:", "IM256.BMP"},
                 {256, "-type Palette -compress RLE BMP3:", "IMRLE8.BMP"},
                 {16, "-type Palette -compress RLE BMP3:", "IMRLE4.BMP"},
                 {2, "-type Palette GIF:", "IM2.GIF"},
                 {4, "-type Palette GIF:", "IM4.GIF"},
                 {16, "-type Palette GIF:", "IM16.GIF"},
                 {256, "-type Palette -interlace GIF GIF:", "IMLACE.GIF"},
                 {2, "-type Palette PNG8:", "IM2.PNG"},
                 {4, "-type Palette PNG8:", "IM4.PNG"},
                 {16, "-type Palette PNG8:", "IM16.PNG"},
                 {256, "-type Palette -interlace PNG PNG8:", "IMLACE.PNG"},
                 {2, "-type Palette TIFF:", "IM2.TIF"},
                 {4, "-type Palette -compress LZW TIFF:", "IM4.TIF"},
                 {16, "-type Palette -compress None TIFF:", "IM16.TIF"},
                 {256, "-type Palette -compress Zip -define tiff:tile-geometry=16x16 TIFF:", "IMTILE.TIF"}};
    for (const auto& c : cases) {
        const Rgb expected = expected_picture(c.colours);
        // The reference is written anew for each case because the number of colours changes the
        // pixels.
        write_ppm(drive_.host("REF.PPM"), expected);
        // ASSERT stops the test here, since without the tool's file the comparison below would say
        // nothing about our reading.
        ASSERT_EQ(run(std::string(image_magick) + " " + drive_.host("REF.PPM") + " " + c.options +
                      drive_.host(c.name)),
                  0)
            << c.name;
        EXPECT_EQ(ours(c.name), expected) << c.name;
    }
}

TEST_F(Interop, PicturesThatPillowWritesOpenWithTheirColours) {
    for (unsigned colours : {2u, 256u})
        for (const char* extension : {"PCX", "BMP", "GIF", "PNG", "TIF"}) {
            const std::string name = "PIL" + std::to_string(colours) + "." + extension;
            // The script is stored and run at once; the next call to python replaces the same
            // script file.
            ASSERT_EQ(run(python(pillow_writer(colours, drive_.host(name)))), 0) << name;
            // Pillow reads its own file back as RGB, and that reading is the reference for ours,
            // which also works for the two-colour files with their black and white pixels.
            const Rgb pillow = theirs(python("from PIL import Image\nImage.open('" + drive_.host(name) +
                                             "').convert('RGB').save('" + drive_.host("PIL.PPM") + "')\n"),
                                      "PIL.PPM");
            EXPECT_EQ(ours(name), pillow) << name;
            // Only the palette pictures carry the test colours. This second check makes sure that
            // Pillow itself wrote the intended picture, so that two equal but wrong readings
            // cannot pass.
            if (colours > 2) {
                EXPECT_EQ(pillow, expected_picture(colours)) << name;
            }
        }
}

TEST_F(Interop, PicturesTheModulesWriteOpenInImageMagickAndPillow) {
    for (uint16_t depth : {uint16_t{1}, uint16_t{2}, uint16_t{4}, uint16_t{8}})
        for (const char* extension : {"PCX", "BMP", "GIF", "PNG", "TIF"}) {
            const std::string name = "OURS" + std::to_string(depth) + "." + extension;
            save_ours(name, depth);
            // The same picture serves all five formats, so a difference points at the format and
            // not at the pattern.
            Rgb expected = expected_picture(1u << depth);
            // ImageMagick reads every 1-bit PCX as 0 white, 1 black, whatever
            // its palette (Pillow, like this program, reads 0 as black):
            // the same pixels, in its two fixed colours.
            const bool fixed_colours = depth == 1 && std::string(extension) == "PCX";
            const Rgb image_magick_view = fixed_colours ? two_level(expected) : expected;
            // Eight bits per sample give a PPM of maximum 255, the only one read_ppm accepts.
            EXPECT_EQ(theirs(std::string(image_magick) + " " + drive_.host(name) +
                                 " -depth 8 ppm:" + drive_.host("IM.PPM"),
                             "IM.PPM"),
                      image_magick_view)
                << name << " in ImageMagick";
            // Pillow: the same indices and palette, not only the same colours.
            const std::string script =
                "from PIL import Image\n"
                "im = Image.open('" +
                drive_.host(name) +
                "')\n"
                "im.convert('RGB').save('" +
                drive_.host("PIL.PPM") +
                "')\n"
                "assert im.mode in ('P', '1'), im.mode\n"
                "if im.mode == 'P':\n"
                "    pal = im.getpalette()\n"
                "    n = " +
                std::to_string(1u << depth) +
                "\n"
                "    ix = [(x * 7 + y * 3 + x * y) % n for y in range(im.height) for x in range(im.width)]\n"
                "    assert list(im.getdata()) == ix\n"
                "    assert pal[:3 * n] == [v for k in range(n) for v in ((k * 37 + 5) % 256, 255 - k, (k * "
                "11) % 256)]\n";
            // A failed assert ends Python with a non-zero status, which is how the script's checks
            // of mode, indices and palette reach the test. At depth 1 that status is all that
            // counts, for each of the formats: the colours Pillow shows are not compared, and the
            // index and palette checks apply only if it opened the file in mode 'P'.
            if (depth == 1) { // Pillow reads 1-bit PCX as black and white whatever its palette
                EXPECT_EQ(run(python(script)), 0) << name;
                continue;
            }
            // Here theirs checks both the script's status and the colours in the PPM it saved.
            EXPECT_EQ(theirs(python(script), "PIL.PPM"), expected) << name << " in Pillow";
        }
}

TEST_F(Interop, NetpbmReadsAndWritesTheSamePictures) {
    // Each row pairs the netpbm reader and writer of one format. The writers carry -quiet in the
    // table; the readers get it where the command is built.
    const struct {
        const char* extension;
        const char* to_ppm;   // a file of that format to a PPM on standard output
        const char* from_ppm; // a PPM on standard input to a file of that format
    } tools[] = {{"GIF", "giftopnm", "pamtogif -quiet"},
                 {"PNG", "pngtopnm", "pnmtopng -quiet"},
                 {"TIF", "tifftopnm", "pamtotiff -quiet"}};
    for (const auto& tool : tools)
        for (uint16_t depth : {uint16_t{1}, uint16_t{4}, uint16_t{8}}) {
            const Rgb expected = expected_picture(1u << depth);
            const std::string ours_name = "NP" + std::to_string(depth) + "." + tool.extension;
            save_ours(ours_name, depth);
            // There are no parentheses here, so the 2>&1 that run appends comes after the
            // redirection and would send messages into NP.PPM; -quiet keeps the reader from mixing
            // them with the picture.
            EXPECT_EQ(theirs(std::string(tool.to_ppm) + " -quiet " + drive_.host(ours_name) + " > " +
                                 drive_.host("NP.PPM"),
                             "NP.PPM"),
                      expected)
                << ours_name << " in netpbm";
            // From here on the exchange runs the other way: the same picture goes to netpbm as a
            // PPM and comes back as a file for our modules.
            write_ppm(drive_.host("REF.PPM"), expected);
            const std::string theirs_name = "THEIRS" + std::to_string(depth) + "." + tool.extension;
            // The writer needs a picture of few colours: pnmcolormap collects up to 2^depth of
            // them, 16 at depth 4, and pnmremap maps the picture onto that list. The reference has
            // no more colours than that, and -nofloyd turns off dithering, so the pixels keep
            // their exact colours. Messages go to /dev/null to stay out of the map and the pipe.
            ASSERT_EQ(run("pnmcolormap " + std::to_string(1u << depth) + " " + drive_.host("REF.PPM") +
                          " > " + drive_.host("MAP.PPM") + " 2>/dev/null && pnmremap -nofloyd -mapfile=" +
                          drive_.host("MAP.PPM") + " " + drive_.host("REF.PPM") + " 2>/dev/null | " +
                          tool.from_ppm + " > " + drive_.host(theirs_name)),
                      0)
                << theirs_name;
            // Only colours are compared, because the order of the palette is netpbm's choice and
            // the indices may differ from those of the pattern.
            EXPECT_EQ(ours(theirs_name), expected) << theirs_name << " from netpbm";
        }
}

// What the option words change is what other readers see: the GIF version
// in the header, the TIFF compression tag.
TEST_F(Interop, OptionWordsChangeWhatOutsideReadersSee) {
    // The whole block is copied because two of its words change; the copy goes back after the
    // loop, so later tests see the original options.
    const ConfigBlock saved = config_block;
    // Each case sets both words at once: 0x1000 must give a GIF87a header and 0x0010 an
    // uncompressed TIFF, while zero in both gives GIF89a and PackBits.
    const struct {
        uint16_t gif_flags, tiff_flags;
        const char* version;     // Pillow's reading of the GIF header
        const char* compression; // ImageMagick's reading of the TIFF tag (RLE: PackBits)
    } cases[] = {{0x1000, 0x0010, "GIF87a", "None"}, {0, 0, "GIF89a", "RLE"}};
    for (const auto& c : cases) {
        config_block.gif_flags = c.gif_flags;
        config_block.tiff_flags = c.tiff_flags;
        // Both files are overwritten in each round, so the checks below see the options just set.
        save_ours("OPT.GIF", 8);
        save_ours("OPT.TIF", 8);
        // Pillow holds the version as bytes, hence the b prefix; a mismatch fails the assert and
        // gives a non-zero status.
        EXPECT_EQ(run(python("from PIL import Image\nassert Image.open('" + drive_.host("OPT.GIF") +
                             "').info['version'] == b'" + c.version + "'\n")),
                  0)
            << c.version;
        // The shell's test command compares the name that identify prints with the expected one,
        // so a mismatch also arrives as a non-zero status.
        EXPECT_EQ(run("test \"$(identify -format %C " + drive_.host("OPT.TIF") + ")\" = " + c.compression), 0)
            << c.compression;
    }
    config_block = saved;
}

} // namespace
