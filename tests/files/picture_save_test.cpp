/*
 * Saves pictures through save_picture and checks both the result code and what is left in the
 * folder. The saver pulls its pixels row by row from give_row, which reads a Rows owned by the
 * test and can break off at a chosen row. Failure tests compare the old file and the folder
 * listing afterwards, so a half-written target or a forgotten temporary file shows up. The last
 * tests cover the picture record and the default palette resource instead of files.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "files/picture_load.h"
#include "files/picture_save.h"
#include "imagemem/bitmap.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"
#include "platform/dos_memory.h"
#include "tests/files/files_fixture.h"

namespace {

struct Rows {
    std::vector<Bytes> rows;
    // Row numbers are unsigned, so -1 matches none of them and the rows run to their end.
    int fail_at = -1;
};

const uint8_t* give_row(void* context, uint16_t y) {
    auto& rows = *static_cast<Rows*>(context);
    // A null row makes the save end as cancelled. Asking past the last row gives null too, rather
    // than reading outside the vector.
    if (y == rows.fail_at || y >= rows.rows.size()) return nullptr;
    return rows.rows[y].data();
}

PictureInfo info_for(uint16_t width, uint16_t height, uint16_t depth) {
    PictureInfo info = picture_info(width, height, depth);
    // The bytes wrap at 256 (byte 52 is 260, stored as 4), and neighbouring colours differ: 0, 5,
    // 10 and then 15, 20, 25. A swapped or shifted palette therefore shows.
    for (int i = 0; i < 768; ++i) info.palette[i] = static_cast<uint8_t>(i * 5);
    return info;
}

using SavePicture = FilesTest;

TEST_F(SavePicture, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
    const Bytes old = {'O', 'L', 'D'};
    // Rows 0 to 3 are delivered and row 4 is refused, so the save breaks off after it has taken
    // pixels.
    Rows rows{std::vector<Bytes>(6, Bytes(9, 2)), 4};
    // These rows never fail, so the error expected for them can come only from the picture's
    // width.
    Rows wide_rows{std::vector<Bytes>(6, Bytes(600, 1)), -1};
    const PictureInfo good = info_for(9, 6, 8), mono = info_for(9, 6, 1),
                      wider_than_a_page = info_for(600, 6, 1);
    PictureInfo bad_depth = good;
    bad_depth.bits_per_pixel = 9;
    const struct {
        const char* name;
        const PictureInfo* info;
        Rows* rows;
        uint16_t expected;
    } cases[] = {{"PIC.PCX", &good, &rows, PICTURE_ERROR_CANCELLED},
                 {"PIC.BMP", &good, &rows, PICTURE_ERROR_CANCELLED},
                 {"PIC.LBM", &good, &rows, PICTURE_ERROR_CANCELLED},
                 {"PIC.MAC", &mono, &rows, PICTURE_ERROR_CANCELLED},
                 {"PIC.MAC", &good, &rows, PICTURE_ERROR_TOO_MANY_COLOURS},
                 {"PIC.MAC", &wider_than_a_page, &wide_rows, PICTURE_ERROR_TOO_LARGE},
                 {"PIC.BMP", &bad_depth, &rows, PICTURE_ERROR_BAD_MODE}};
    for (const auto& c : cases) {
        write_file(c.name, old);
        EXPECT_EQ(save_picture(path(c.name).c_str(), c.info, give_row, c.rows, nullptr), c.expected)
            << c.name;
        EXPECT_EQ(read_file(c.name), old) << c.name;
        EXPECT_EQ(folder_names(), std::vector<std::string>{c.name});
        // The next case expects its own file alone in the folder, so this one has to go first.
        std::remove(drive_.host(c.name).c_str());
    }
}

TEST_F(SavePicture, ASuccessfulSaveReplacesTheFileWithPackedOneBitRows) {
    write_file("MONO.BMP", {'O', 'L', 'D'});
    // Eleven pixels do not fill whole bytes: the first row packs to 5F A0 in hex, with the last
    // five bits unused. Reading it back shows that the odd pixels at the end survive.
    Rows rows{{{0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}}};
    const PictureInfo info = info_for(11, 2, 1);
    ASSERT_EQ(save_picture(path("MONO.BMP").c_str(), &info, give_row, &rows, nullptr), 0);
    EXPECT_EQ(folder_names(), std::vector<std::string>{"MONO.BMP"});

    PictureInfo read{};
    PictureLoad load{false, nullptr, {}, nullptr, false};
    ASSERT_EQ(load_picture(&read, path("MONO.BMP").c_str(), &load), 0);
    EXPECT_EQ(read.bits_per_pixel, 1);
    for (uint16_t y = 0; y < 2; ++y) {
        const uint8_t* row = bitmap_get_row(y, load.picture);
        EXPECT_EQ(Bytes(row, row + 11), rows.rows[y]);
    }
    // One bit per pixel has two colours, so only the first six palette bytes are compared.
    EXPECT_EQ(Bytes(load.palette, load.palette + 6), Bytes(info.palette, info.palette + 6));
    bitmap_release(load.picture);
}

// Temporary files that killed saves left behind, under any names, do not
// stop the next save, and a read-only target stays as it was.
TEST_F(SavePicture, LeftoverTemporaryFilesDoNotBlockASave) {
    for (int n = 0; n < 1000; ++n) {
        char name[16];
        // Three digits cover 000 to 999, so every number of this name pattern is taken before the
        // save starts.
        std::snprintf(name, sizeof name, "~KSTV%03d.TMP", n);
        write_file(name, {});
    }
    Rows rows{{Bytes(4, 1)}};
    const PictureInfo info = info_for(4, 1, 8);
    EXPECT_EQ(save_picture(path("PIC.PCX").c_str(), &info, give_row, &rows, nullptr), PICTURE_OK);
    // The 1000 leftovers and PIC.PCX: the save neither removes old temporary files nor adds one of
    // its own.
    EXPECT_EQ(folder_names().size(), 1001u);
}

TEST_F(SavePicture, AReadOnlyTargetIsACreateErrorAndStays) {
    const Bytes old = {'O', 'L', 'D'};
    write_file("PIC.PCX", old);
    // On POSIX hosts, renaming over a file needs write permission on the folder, not on the file,
    // so a save that did not look at the target itself could still replace it.
    ASSERT_EQ(chmod(drive_.host("PIC.PCX").c_str(), 0444), 0);
    Rows rows{{Bytes(4, 1)}};
    const PictureInfo info = info_for(4, 1, 8);
    EXPECT_EQ(save_picture(path("PIC.PCX").c_str(), &info, give_row, &rows, nullptr), PICTURE_ERROR_CREATE);
    EXPECT_EQ(read_file("PIC.PCX"), old);
    EXPECT_EQ(folder_names(), std::vector<std::string>{"PIC.PCX"});
}

TEST_F(SavePicture, NoModuleForTheExtension) {
    Rows rows{{Bytes(4, 0)}};
    const PictureInfo info = info_for(4, 1, 8);
    EXPECT_EQ(save_picture(path("PIC.JPG").c_str(), &info, give_row, &rows, nullptr),
              PICTURE_ERROR_NO_MODULE);
    EXPECT_TRUE(folder_names().empty());
}

TEST_F(SavePicture, TheRecordOfAPictureCarriesTheCreatorText) {
    Bitmap* picture = bitmap_create(10, 3, 4, 0);
    ASSERT_NE(picture, nullptr);
    uint8_t palette[768];
    std::memset(palette, 7, sizeof palette);
    PictureInfo info{};
    picture_info_for(picture, palette, &info);
    // Rows are counted at one byte per pixel even at depth 4: 10 bytes a row, and 30 for three
    // rows.
    EXPECT_EQ(info.bytes_per_row, 10);
    EXPECT_EQ(info.size, 30u);
    // Depth 4 has 16 colours, or 48 bytes, so byte 47 is the last one taken from the palette and
    // byte 48 stays zero.
    EXPECT_EQ(info.palette[47], 7);
    EXPECT_EQ(info.palette[48], 0);
    EXPECT_STREQ(info.creator, "Kestrane 256 2.0d");
    bitmap_release(picture);
}

TEST_F(SavePicture, TheDefaultPaletteStartsWithBlackWhiteAndThePcColours) {
    uint16_t length = 0;
    auto* palette = static_cast<uint8_t*>(res_load("CMAP", resource_any_id, resource_file, &length));
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(length, 768);
    EXPECT_EQ(Bytes(palette, palette + 6), (Bytes{0, 0, 0, 255, 255, 255}));
    const Bytes pc_colours[] = {{0, 0, 170}, {170, 0, 0}, {170, 85, 0}, {85, 85, 85}, {255, 255, 85}};
    for (const Bytes& colour : pc_colours) {
        bool found = false;
        // The order of the PC colours is left open; each must appear somewhere in entries 2 to 15,
        // after black and white.
        for (int i = 2; i < 16; ++i) found = found || Bytes(palette + i * 3, palette + i * 3 + 3) == colour;
        EXPECT_TRUE(found) << int{colour[0]} << "," << int{colour[1]} << "," << int{colour[2]};
    }
    std::vector<Bytes> distinct;
    for (int i = 0; i < 256; ++i) {
        const Bytes entry(palette + i * 3, palette + i * 3 + 3);
        if (std::find(distinct.begin(), distinct.end(), entry) == distinct.end()) distinct.push_back(entry);
    }
    // Up to 26 of the 256 entries may repeat an earlier colour.
    EXPECT_GE(distinct.size(), 230u);
    dos_free(palette);
}

} // namespace
