// kstvconv --colours: a photograph-like truecolour picture made here (soft
// gradients, a lit sphere, fine noise, hard edges) comes out as a palette
// picture that the program opens, close to the original.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "tests/files/files_fixture.h"
#include "tests/support/run_command.h"

namespace {

// Shared by the generator, the PPM header and the error sum, which all have to agree on the size.
constexpr uint16_t width = 160, height = 120;

// Red, green, blue per pixel, rows top first.
Bytes photograph() {
    Bytes rgb;
    // A fixed seed gives the same picture on every run, so the error limits below are compared
    // with repeatable figures.
    uint32_t noise = 7;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The sphere's centre is at 100, 60 and r is the pixel's distance from it.
            const double dx = x - 100.0, dy = y - 60.0, r = std::sqrt(dx * dx + dy * dy);
            double red = 40 + 150.0 * y / height, green = 90 + 100.0 * x / width,
                   blue = 200 - 120.0 * y / height;
            if (r < 35) { // a sphere lit from the top left
                // Brightest at 88, 48, where light is 1 and red reaches 250. It falls to zero 45
                // pixels from there, and fmax keeps the far lower right edge from going negative.
                const double light = std::fmax(0.0, 1.0 - std::hypot(dx + 12, dy + 12) / 45.0);
                red = 60 + 190 * light, green = 30 + 120 * light, blue = 20 + 60 * light;
            }
            if (x > 20 && x < 50 && y > 70 && y < 110)
                red = 250, green = 240, blue = 30; // a hard-edged block
            // Unsigned arithmetic wraps at 32 bits, which this generator relies on.
            noise = noise * 1664525u + 1013904223u;
            // The top four bits give 0 to 15, so the grain runs from -7.5 to 7.5. All three
            // components of a pixel get the same grain, and the clamp below catches sums such as
            // 250 + 7.5 before the cast to a byte.
            const double grain = static_cast<double>(noise >> 28) - 7.5;
            for (double c : {red, green, blue})
                rgb.push_back(static_cast<uint8_t>(std::clamp(c + grain, 0.0, 255.0)));
        }
    return rgb;
}

// Takes the photograph through the whole chain: write_photograph makes the input files, convert
// runs the converter on them as a separate process, and mean_error opens the result with the
// program's own loader and measures it against the original pixels.
class TruecolourConvert : public FilesTest {
protected:
    // The photograph as PHOTO.PPM and, through ImageMagick, truecolour files.
    void write_photograph(const Bytes& rgb, std::initializer_list<const char*> made) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before ImageMagick reads it.
        std::ofstream(drive_.host("PHOTO.PPM"), std::ios::binary) << "P6\n"
                                                                  << width << " " << height << "\n255\n"
                                                                  << std::string(rgb.begin(), rgb.end());
        for (const char* name : made)
            ASSERT_EQ(run_command("cd " + drive_.host_dir() + " && convert PHOTO.PPM -type TrueColor " + name)
                          .status,
                      0);
    }
    CommandOutcome convert(const std::string& options, const std::string& in, const std::string& out) {
        return run_command(std::string(KSTV_CONVERTER) + " -r " + KSTV_RESOURCES + " " + options + " " +
                           drive_.host(in) + " " + drive_.host(out));
    }
    // The mean difference of each component between the picture the
    // program opens and the original.
    double mean_error(const std::string& name, const Bytes& original, uint16_t* depth) {
        PictureRows picture;
        EXPECT_EQ(load_rows(name, &picture), 0) << name;
        *depth = picture.depth;
        // A picture with the wrong number of rows gets an error far above every limit, so the
        // caller's comparison fails and no missing row is indexed.
        if (picture.rows.size() != height) return 1e9;
        // Each pixel is looked up in the palette first: index 5 takes palette bytes 15 to 17. The
        // total covers 160 x 120 x 3 = 57,600 differences.
        double total = 0;
        for (size_t y = 0; y < height; ++y)
            for (size_t x = 0; x < width; ++x)
                for (size_t c = 0; c < 3; ++c)
                    total += std::abs(picture.palette[picture.rows[y][x] * 3u + c] -
                                      original[(y * width + x) * 3 + c]);
        return total / (width * height * 3.0);
    }
};

TEST_F(TruecolourConvert, BecomesA256And16ColourPictureCloseToTheOriginal) {
    const Bytes original = photograph();
    // A failed ASSERT inside the helper returns only from the helper; this wrapper ends the test
    // as well. BMP3: picks ImageMagick's output format and is not part of the file name.
    ASSERT_NO_FATAL_FAILURE(write_photograph(original, {"PHOTO.PNG", "PHOTO.TIF", "BMP3:PHOTO.BMP"}));
    const struct {
        const char* in;
        const char* options;
        const char* out;
        uint16_t depth;
        double most_error;
    } cases[] = {{"PHOTO.PNG", "--colours 256", "P256.GIF", 8, 4.0},
                 {"PHOTO.TIF", "--colours 256", "T256.PCX", 8, 4.0},
                 {"PHOTO.BMP", "--colours 16", "B16.PNG", 4, 12.0},
                 {"PHOTO.PNG", "--colours 16 --no-dither", "N16.TIF", 4, 12.0}};
    for (const auto& c : cases) {
        const CommandOutcome outcome = convert(c.options, c.in, c.out);
        ASSERT_EQ(outcome.status, 0) << outcome.output;
        uint16_t depth = 0;
        const double error = mean_error(c.out, original, &depth);
        // Printed for passing cases too, so the distance to the limit can be seen.
        std::printf("%s %s -> %s: mean error %.2f per component\n", c.in, c.options, c.out, error);
        // The depth shows that 16 colours are really stored as a 4-bit picture, which the error
        // alone would not tell.
        EXPECT_EQ(depth, c.depth) << c.out;
        EXPECT_LT(error, c.most_error) << c.out;
    }
}

TEST_F(TruecolourConvert, WithoutColoursTruecolourInputIsRefusedWithTheProgramsMessage) {
    ASSERT_NO_FATAL_FAILURE(write_photograph(photograph(), {"PHOTO.PNG"}));
    const CommandOutcome outcome = convert("", "PHOTO.PNG", "OUT.PCX");
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(outcome.output.find("Too many colours"), std::string::npos) << outcome.output;
    // A refused conversion must leave no picture data under the output name.
    EXPECT_TRUE(read_file("OUT.PCX").empty());
}

} // namespace
