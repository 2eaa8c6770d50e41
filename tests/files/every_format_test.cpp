// The same checks for every format of the built KSTV.RES, one row a
// format: its module knows its own files from every other format's, keeps
// a picture of the most colours it writes exactly (256 colours; MacPaint
// pages have two), and stores smaller pictures at their depth.
#include <gtest/gtest.h>

#include <algorithm>

#include "files/format_table.h"
#include "tests/files/files_fixture.h"

namespace {

struct FormatRow {
    const char* extension;
    // The depth the file stores for pictures of 2, 4 and 16 colours; 0 where
    // the format refuses so many colours ("Too many colours").
    uint16_t stored_depth[3];
    uint16_t deepest;             // the depth of the most colours it writes
    bool black_and_white = false; // the format's two colours are fixed
};

// Every registered format has its row.
const FormatRow format_rows[] = {
    {"PCX", {1, 4, 4}, 8}, {"BMP", {1, 4, 4}, 8},       {"GIF", {1, 2, 4}, 8}, {"TIF", {1, 2, 4}, 8},
    {"LBM", {1, 2, 4}, 8}, {"MAC", {1, 0, 0}, 1, true}, {"PNG", {1, 2, 4}, 8},
};

// The test pattern at a depth, in the format's own colours where they are
// fixed (MacPaint: white, then black).
PictureRows picture_for(const FormatRow& row, uint16_t depth) {
    PictureRows picture = pattern_rows(29, 11, depth);
    if (row.black_and_white) {
        const Bytes white_black = {255, 255, 255, 0, 0, 0};
        std::copy(white_black.begin(), white_black.end(), picture.palette.begin());
    }
    return picture;
}

// A MacPaint file is a whole 576 x 720 page with the picture at its top
// left: the picture's part of what was read.
PictureRows top_left(PictureRows read, const PictureRows& picture) {
    read.rows.resize(std::min(read.rows.size(), picture.rows.size()));
    for (Bytes& row : read.rows) row.resize(std::min(row.size(), picture.rows[0].size()));
    return read;
}

// The picture read back has the saved picture's pixels and the palette
// entries it uses.
void expect_same_colours(const PictureRows& read, const PictureRows& picture, const std::string& name) {
    EXPECT_EQ(top_left(read, picture).rows, picture.rows) << name;
    const long used = 3l << picture.depth;
    EXPECT_EQ(Bytes(read.palette.begin(), read.palette.begin() + used),
              Bytes(picture.palette.begin(), picture.palette.begin() + used))
        << name;
}

class EveryFormat : public FilesTest {
protected:
    static std::string sample(const FormatRow& row) { return std::string("SAMPLE.") + row.extension; }
    void write_samples() {
        for (const FormatRow& row : format_rows)
            ASSERT_EQ(save_rows(sample(row), picture_for(row, row.deepest)), 0) << row.extension;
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
            if (&file == &reader)
                EXPECT_EQ(result, 0) << reader.extension;
            else
                EXPECT_NE(result, 0) << reader.extension << " module on a " << file.extension << " file";
        }
    }
}

TEST_F(EveryFormat, APictureOfTheMostColoursKeepsEveryPixelAndPaletteEntry) {
    for (const FormatRow& row : format_rows) {
        const PictureRows picture = picture_for(row, row.deepest);
        const std::string name = std::string("REF.") + row.extension;
        ASSERT_EQ(save_rows(name, picture), 0) << name;
        PictureRows back;
        ASSERT_EQ(load_rows(name, &back), 0) << name;
        EXPECT_EQ(back.depth, row.deepest) << name;
        expect_same_colours(back, picture, name);
    }
}

TEST_F(EveryFormat, SmallerPicturesAreStoredAtTheirDepth) {
    const uint16_t depths[3] = {1, 2, 4};
    for (const FormatRow& row : format_rows)
        for (int d = 0; d < 3; ++d) {
            const PictureRows picture = picture_for(row, depths[d]);
            const std::string name = std::string("D").append(std::to_string(depths[d])) + "." + row.extension;
            if (row.stored_depth[d] == 0) {
                EXPECT_EQ(save_rows(name, picture), PICTURE_ERROR_TOO_MANY_COLOURS) << name;
                continue;
            }
            ASSERT_EQ(save_rows(name, picture), 0) << name;
            PictureRows back;
            ASSERT_EQ(load_rows(name, &back), 0) << name;
            EXPECT_EQ(back.depth, row.stored_depth[d]) << name;
            expect_same_colours(back, picture, name);
        }
}

} // namespace
