// The same checks for every format of the built KSTV.RES, one row a
// format: its module knows its own files from every other format's, keeps
// a 256-colour picture exactly, and stores smaller pictures at their depth.
#include <gtest/gtest.h>

#include "files/format_table.h"
#include "tests/files/files_fixture.h"

namespace {

struct FormatRow {
    const char* extension;
    // The depth the file stores for pictures of 2, 4 and 16 colours.
    uint16_t stored_depth[3];
};

// Every registered format has its row.
const FormatRow format_rows[] = {
    {"PCX", {1, 4, 4}}, {"BMP", {1, 4, 4}}, {"GIF", {1, 2, 4}}, {"TIF", {1, 2, 4}}, {"PNG", {1, 2, 4}},
};

class EveryFormat : public FilesTest {
protected:
    static std::string sample(const FormatRow& row) { return std::string("SAMPLE.") + row.extension; }
    void write_samples() {
        for (const FormatRow& row : format_rows) ASSERT_EQ(save_rows(sample(row), pattern_rows(29, 11, 8)), 0) << row.extension;
    }
};

TEST_F(EveryFormat, EveryRegisteredFormatHasARow) {
    ASSERT_EQ(format_table.count, std::size(format_rows));
    for (size_t i = 0; i < std::size(format_rows); ++i)
        EXPECT_STREQ(format_table.records[i].extension, format_rows[i].extension);
}

TEST_F(EveryFormat, ReadInfoAcceptsItsOwnSampleAndRefusesEveryOther) {
    ASSERT_NO_FATAL_FAILURE(write_samples());
    for (const FormatRow& reader : format_rows) {
        FormatModule* module = fmt_lookup(path(sample(reader)).c_str());
        ASSERT_NE(module, nullptr) << reader.extension;
        for (const FormatRow& file : format_rows) {
            PictureInfo info{};
            const uint16_t result = module->read_info(&info, path(sample(file)).c_str());
            if (&file == &reader) EXPECT_EQ(result, 0) << reader.extension;
            else EXPECT_NE(result, 0) << reader.extension << " module on a " << file.extension << " file";
        }
    }
}

TEST_F(EveryFormat, A256ColourPictureKeepsEveryPixelAndPaletteEntry) {
    const PictureRows picture = pattern_rows(29, 11, 8);
    for (const FormatRow& row : format_rows) {
        const std::string name = std::string("REF.") + row.extension;
        ASSERT_EQ(save_rows(name, picture), 0) << name;
        PictureRows back;
        ASSERT_EQ(load_rows(name, &back), 0) << name;
        EXPECT_EQ(back, picture) << name;
    }
}

TEST_F(EveryFormat, SmallerPicturesAreStoredAtTheirDepth) {
    const uint16_t depths[3] = {1, 2, 4};
    for (const FormatRow& row : format_rows)
        for (int d = 0; d < 3; ++d) {
            const PictureRows picture = pattern_rows(29, 11, depths[d]);
            const std::string name = "D" + std::to_string(depths[d]) + "." + row.extension;
            ASSERT_EQ(save_rows(name, picture), 0) << name;
            PictureRows back;
            ASSERT_EQ(load_rows(name, &back), 0) << name;
            EXPECT_EQ(back.depth, row.stored_depth[d]) << name;
            EXPECT_EQ(back.rows, picture.rows) << name;
            const long used = 3l << depths[d];
            EXPECT_EQ(Bytes(back.palette.begin(), back.palette.begin() + used),
                      Bytes(picture.palette.begin(), picture.palette.begin() + used))
                << name;
        }
}

} // namespace
