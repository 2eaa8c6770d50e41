// Files cut short: every prefix of a small sample of each variant of a
// format fails to load with an error and leaves no picture, while the
// whole sample loads.
#include <gtest/gtest.h>

#include <string>

#include "files/picture_load.h"
#include "imagemem/bitmap.h"
#include "tests/files/files_fixture.h"
#include "tests/support/host_bytes.h"

namespace {

// The whole file.
size_t whole(const Bytes& file) { return file.size(); }
// A MacBinary file ends with its data fork, whatever padding follows it.
size_t macbinary_data_fork_end(const Bytes& file) {
    return 128 + (size_t{file.at(83)} << 24 | size_t{file.at(84)} << 16 | size_t{file.at(85)} << 8 | file.at(86));
}

struct Sample {
    const char* file;      // under tests/fuzz/seeds/
    const char* extension; // the format's
    size_t (*complete_length)(const Bytes& file); // the shortest prefix that holds the picture
};

const Sample samples[] = {
    {"iff/ilbm1u.lbm", "LBM", whole}, // 1 plane, stored rows
    {"iff/ilbm4.lbm", "LBM", whole},  // 4 planes, ByteRun1
    {"iff/ilbm8.lbm", "LBM", whole},  // 8 planes
    {"iff/mask2.lbm", "LBM", whole},  // 2 planes and a mask plane
    {"iff/pbm8.lbm", "LBM", whole},   // chunky PBM
    {"macpaint/plain.mac", "MAC", whole},
    {"macpaint/macbin.mac", "MAC", macbinary_data_fork_end},
};

class Truncation : public FilesTest {
protected:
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

TEST_F(Truncation, EveryPrefixOfASampleFailsAndLeavesNoPicture) {
    for (const Sample& sample : samples) {
        const Bytes file = read_host_bytes(std::string(KSTV_FORMAT_SAMPLES) + "/" + sample.file);
        ASSERT_FALSE(file.empty()) << sample.file;
        const std::string name = std::string("CUT.") + sample.extension;
        write_file(name, file);
        Bytes whole_rows;
        ASSERT_EQ(load(name, &whole_rows), 0) << sample.file;
        const size_t complete = sample.complete_length(file);
        ASSERT_LE(complete, file.size());
        for (size_t length = 0; length < complete; ++length) {
            write_file(name, Bytes(file.begin(), file.begin() + static_cast<long>(length)));
            EXPECT_NE(load(name), 0) << sample.file << " cut to " << length << " bytes";
        }
        if (complete < file.size()) { // only padding after the picture is missing
            write_file(name, Bytes(file.begin(), file.begin() + static_cast<long>(complete)));
            Bytes rows;
            EXPECT_EQ(load(name, &rows), 0) << sample.file;
            EXPECT_EQ(rows, whole_rows) << sample.file;
        }
    }
}

} // namespace
