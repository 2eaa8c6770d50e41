/*
 * Carries the test pattern between the picture modules and outside tools, with RGB colours as the
 * common form. One way, save_ours writes an indexed file, a tool turns it into a PPM and theirs
 * reads that; the other way, write_ppm gives a tool its input and ours loads the result.
 * expected_picture is built from the same colour and index_at formulas, so both ways are held
 * against one reference.
 */
#include "tests/files/interop_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "files/picture_load.h"
#include "files/picture_save.h"
#include "imagemem/bitmap.h"

const char* const image_magick = "/usr/bin/convert";
const char* const system_python = "/usr/bin/python3";

// The casts keep the low 8 bits: k = 10 gives red 375 - 256 = 119, green 245 and blue 110. Green
// alone makes all 256 colours differ. The Python scripts of the tests repeat this formula, so
// change them together.
Bytes colour(unsigned k) {
    return {static_cast<uint8_t>(k * 37 + 5), static_cast<uint8_t>(255 - k), static_cast<uint8_t>(k * 11)};
}

// With 16 colours, (5, 2) gives 35 + 6 + 10 = 51, and 51 % 16 = 3.
unsigned index_at(unsigned x, unsigned y, unsigned n) { return (x * 7 + y * 3 + x * y) % n; }

Rgb expected_picture(unsigned colours) {
    Rgb rgb{pattern_width, pattern_height, {}};
    for (unsigned y = 0; y < pattern_height; ++y)
        for (unsigned x = 0; x < pattern_width; ++x) {
            const Bytes c = colour(index_at(x, y, colours));
            rgb.pixels.insert(rgb.pixels.end(), c.begin(), c.end());
        }
    return rgb;
}

Rgb two_level(const Rgb& rgb) {
    Rgb fixed = rgb;
    const Bytes first = colour(0);
    for (size_t i = 0; i < fixed.pixels.size(); i += 3) {
        // Colour 0 is recognised by its value, not by an index, and whatever differs from it turns
        // black.
        const bool is_first =
            std::equal(first.begin(), first.end(), rgb.pixels.begin() + static_cast<long>(i));
        std::fill_n(fixed.pixels.begin() + static_cast<long>(i), 3, is_first ? 255 : 0);
    }
    return fixed;
}

bool read_ppm(const std::string& host, Rgb* rgb) {
    std::ifstream in(host, std::ios::binary);
    std::string magic;
    unsigned w = 0, h = 0, maximum = 0;
    in >> magic >> w >> h >> maximum;
    // Takes exactly the one whitespace byte that ends the header; skipping more could swallow
    // pixel bytes that look like spaces.
    in.get();
    if (!in || magic != "P6" || maximum != 255) return false;
    rgb->width = static_cast<uint16_t>(w);
    rgb->height = static_cast<uint16_t>(h);
    rgb->pixels.resize(size_t{w} * h * 3);
    in.read(reinterpret_cast<char*>(rgb->pixels.data()), static_cast<std::streamsize>(rgb->pixels.size()));
    // A file with too few pixel bytes sets the stream's fail state, so it is reported as
    // unreadable.
    return static_cast<bool>(in);
}

void write_ppm(const std::string& host, const Rgb& rgb) {
    std::ofstream out(host, std::ios::binary);
    out << "P6\n" << rgb.width << " " << rgb.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(rgb.pixels.data()),
              static_cast<std::streamsize>(rgb.pixels.size()));
}

int run(const std::string& command) { return std::system((command + " 2>&1").c_str()); }

Rgb Interop::ours(const std::string& name, Bytes* palette) {
    PictureInfo info{};
    PictureLoad load{false, nullptr, {}, nullptr, false};
    const uint16_t result = load_picture(&info, path(name).c_str(), &load);
    EXPECT_EQ(result, 0) << name;
    Rgb rgb;
    // The empty picture returned here has width 0, so a later comparison with an expected picture
    // fails as well.
    if (result != 0) return rgb;
    // The palette comes from info while the pixels below are coloured from load, so a test that
    // asks for both checks both copies.
    if (palette != nullptr) palette->assign(info.palette, info.palette + 3u * (1u << info.bits_per_pixel));
    rgb.width = load.picture->width;
    rgb.height = load.picture->height;
    for (uint16_t y = 0; y < rgb.height; ++y) {
        const uint8_t* row = bitmap_get_row(y, load.picture);
        for (uint16_t x = 0; x < rgb.width; ++x)
            rgb.pixels.insert(rgb.pixels.end(), load.palette + row[x] * 3, load.palette + row[x] * 3 + 3);
    }
    bitmap_release(load.picture);
    return rgb;
}

Rgb Interop::theirs(const std::string& command_to_ppm, const std::string& ppm) {
    Rgb rgb;
    EXPECT_EQ(run(command_to_ppm), 0) << command_to_ppm;
    EXPECT_TRUE(read_ppm(drive_.host(ppm), &rgb)) << command_to_ppm;
    return rgb;
}

std::string Interop::python(const std::string& script) {
    const std::string file = drive_.host("SCRIPT.PY");
    // The temporary stream closes at the end of the statement, so the script is complete before it
    // is run. Each call overwrites the file: run one command before asking for the next.
    std::ofstream(file) << script;
    return std::string(system_python) + " " + file;
}

void Interop::save_ours(const std::string& name, uint16_t depth, Bytes (*colour_of)(unsigned)) {
    const unsigned colours = 1u << depth;
    std::vector<Bytes> rows(pattern_height, Bytes(pattern_width));
    for (unsigned y = 0; y < pattern_height; ++y)
        for (unsigned x = 0; x < pattern_width; ++x)
            rows[y][x] = static_cast<uint8_t>(index_at(x, y, colours));
    PictureInfo info = picture_info(pattern_width, pattern_height, depth);
    for (unsigned k = 0; k < colours; ++k) {
        const Bytes c = colour_of(k);
        std::copy(c.begin(), c.end(), info.palette + k * 3);
    }
    auto source = [](void* context, uint16_t y) -> const uint8_t* {
        auto& all = *static_cast<std::vector<Bytes>*>(context);
        return y < all.size() ? all[y].data() : nullptr;
    };
    // A failure here leaves only save_ours; the calling test goes on.
    ASSERT_EQ(save_picture(path(name).c_str(), &info, source, &rows, nullptr), 0) << name;
}
