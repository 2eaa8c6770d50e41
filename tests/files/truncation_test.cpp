// Every prefix of a picture file of each kind fails to load with an error
// and leaves no picture: pictures the modules write (each option word and
// depth) and the small files of other writers that seed the fuzzers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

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

class Truncation : public FilesTest, public ::testing::WithParamInterface<const char*> {
protected:
    std::string extension() const { return GetParam(); }

    std::vector<Sample> samples() {
        std::vector<Sample> all;
        const ConfigBlock saved = config_block;
        // The default option words, then 87a GIF and uncompressed TIFF.
        for (bool other_variant : {false, true})
            for (uint16_t depth : {uint16_t{1}, uint16_t{4}, uint16_t{8}}) {
                config_block.gif_flags = other_variant ? 0x1000 : 0;
                config_block.tiff_flags = other_variant ? 0x0010 : 0;
                const std::string name = "OURS." + extension();
                EXPECT_EQ(save_rows(name, pattern_rows(13, 7, depth)), 0) << name;
                all.push_back({"ours, depth " + std::to_string(depth) + (other_variant ? ", other option word" : ""),
                               read_file(name)});
            }
        config_block = saved;
        std::string folder = std::string(std::getenv("KSTV_SOURCE_DIR")) + "/tests/fuzz/seeds/";
        for (char c : extension()) folder += static_cast<char>(std::tolower(c));
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            all.push_back({entry.path().filename().string(), read_host_bytes(entry.path().string())});
        return all;
    }
};

TEST_P(Truncation, EveryPrefixFailsAndLeavesNoPicture) {
    const std::string name = "CUT." + extension();
    for (const Sample& sample : samples()) {
        write_file(name, sample.bytes);
        PictureRows whole;
        ASSERT_EQ(load_rows(name, &whole), 0) << sample.label;
        for (size_t length = 0; length < sample.bytes.size(); ++length) {
            write_file(name, Bytes(sample.bytes.begin(), sample.bytes.begin() + static_cast<long>(length)));
            PictureInfo info{};
            PictureLoad load{false, nullptr, {}, nullptr};
            const uint16_t result = load_picture(&info, path(name).c_str(), &load);
            EXPECT_NE(result, 0) << sample.label << " cut to " << length << " of " << sample.bytes.size();
            EXPECT_EQ(load.picture, nullptr) << sample.label << " cut to " << length;
            if (result == 0) { // one report a sample
                bitmap_release(load.picture);
                break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, Truncation, ::testing::Values("GIF", "TIF", "PNG"),
                         [](const auto& row) { return std::string(row.param); });

} // namespace
