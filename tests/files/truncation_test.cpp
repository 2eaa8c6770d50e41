// Files cut short: every prefix of a picture file of each kind fails to load
// with an error and leaves no picture, while the whole file loads. The files
// are pictures the modules write (each option word and depth they take) and
// the small files of other writers that seed the fuzzers.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "files/picture_load.h"
#include "imagemem/bitmap.h"
#include "resources/config_block.h"
#include "tests/files/files_fixture.h"
#include "tests/support/host_bytes.h"

namespace {

struct Sample {
    std::string label;
    Bytes bytes;
};

struct Format {
    const char* extension;
    const char* seeds;            // folder under tests/fuzz/seeds/
    std::vector<uint16_t> depths; // of the pictures the module writes
};

// A MacBinary file ends with its data fork, whatever padding follows it; any
// other file needs all its bytes.
size_t complete_length(const Bytes& file) {
    const bool macbinary = file.size() > 128 && file[0] == 0 && std::memcmp(&file[65], "PNTG", 4) == 0;
    if (!macbinary) return file.size();
    return 128 + (size_t{file[83]} << 24 | size_t{file[84]} << 16 | size_t{file[85]} << 8 | file[86]);
}

class Truncation : public FilesTest, public ::testing::WithParamInterface<Format> {
protected:
    std::string extension() const { return GetParam().extension; }

    std::vector<Sample> samples() {
        std::vector<Sample> all;
        const ConfigBlock saved = config_block;
        // The default option words, then the other variant of each: 87a GIF,
        // uncompressed TIFF and ILBM, MacPaint without a MacBinary header.
        for (bool other_variant : {false, true})
            for (uint16_t depth : GetParam().depths) {
                config_block.gif_flags = other_variant ? 0x1000 : 0;
                config_block.tiff_flags = other_variant ? 0x0010 : 0;
                config_block.iff_flags = other_variant ? 0x0001 : 0;
                config_block.macbinary_flags = other_variant ? 0x0002 : 0x0001;
                const std::string name = "OURS." + extension();
                EXPECT_EQ(save_rows(name, pattern_rows(13, 7, depth)), 0) << name;
                all.push_back(
                    {"ours, depth " + std::to_string(depth) + (other_variant ? ", other option word" : ""),
                     read_file(name)});
            }
        config_block = saved;
        const std::string folder = std::string(KSTV_FORMAT_SAMPLES) + "/" + GetParam().seeds;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            all.push_back({entry.path().filename().string(), read_host_bytes(entry.path().string())});
        return all;
    }

    // The load's result; a picture left by a successful load is released.
    uint16_t load(const std::string& name, Bytes* rows_out = nullptr) {
        PictureInfo info{};
        PictureLoad load{false, nullptr, {}, nullptr, false};
        const uint16_t result = load_picture(&info, path(name).c_str(), &load);
        if (result != 0) {
            EXPECT_EQ(load.picture, nullptr) << name;
            return result;
        }
        for (uint16_t y = 0; rows_out != nullptr && y < load.picture->height; ++y) {
            const uint8_t* row = bitmap_get_row(y, load.picture);
            rows_out->insert(rows_out->end(), row, row + load.picture->width);
        }
        bitmap_release(load.picture);
        return result;
    }
};

TEST_P(Truncation, EveryPrefixFailsAndLeavesNoPicture) {
    const std::string name = "CUT." + extension();
    for (const Sample& sample : samples()) {
        write_file(name, sample.bytes);
        Bytes whole_rows;
        ASSERT_EQ(load(name, &whole_rows), 0) << sample.label;
        const size_t complete = complete_length(sample.bytes);
        ASSERT_LE(complete, sample.bytes.size());
        for (size_t length = 0; length < complete; ++length) {
            write_file(name, Bytes(sample.bytes.begin(), sample.bytes.begin() + static_cast<long>(length)));
            if (load(name) == 0) { // one report a sample
                ADD_FAILURE() << sample.label << " cut to " << length << " of " << sample.bytes.size()
                              << " loads";
                break;
            }
        }
        if (complete < sample.bytes.size()) { // only padding after the picture is missing
            write_file(name, Bytes(sample.bytes.begin(), sample.bytes.begin() + static_cast<long>(complete)));
            Bytes rows;
            EXPECT_EQ(load(name, &rows), 0) << sample.label;
            EXPECT_EQ(rows, whole_rows) << sample.label;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, Truncation,
                         ::testing::Values(Format{"GIF", "gif", {1, 4, 8}}, Format{"TIF", "tif", {1, 4, 8}},
                                           Format{"PNG", "png", {1, 4, 8}}, Format{"LBM", "iff", {1, 4, 8}},
                                           Format{"MAC", "macpaint", {1}}),
                         [](const auto& row) { return std::string(row.param.extension); });

} // namespace
