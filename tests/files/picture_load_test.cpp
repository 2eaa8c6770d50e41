/*
 * Writes small picture files to the test drive, loads them through load_picture, and checks the
 * result code, the palette and the bitmap left in the PictureLoad. A load that succeeds hands the
 * test a bitmap to release, while a refused or cancelled one must leave the pointer null. Progress
 * is watched through callbacks that write into a Progress owned by the test, so it has to outlive
 * the load.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/picture_load.h"
#include "imagemem/bitmap.h"
#include "tests/files/files_fixture.h"

namespace {

std::vector<Bytes> picture_rows(Bitmap* picture) {
    std::vector<Bytes> rows;
    for (uint16_t y = 0; y < picture->height; ++y) {
        const uint8_t* row = bitmap_get_row(y, picture);
        rows.emplace_back(row, row + picture->width);
    }
    return rows;
}

struct Progress {
    std::string title;
    uint32_t steps = 0;
    // No small test picture reaches this count, so by default the hook lets a load run to its end.
    uint32_t stop_at = 0xFFFFFFFF;
    bool closed = false;
};

PictureProgress progress_of(Progress& p) {
    return {[](void* c, const char* title) { static_cast<Progress*>(c)->title = title; },
            [](void* c, uint32_t done, uint32_t) {
                auto& progress = *static_cast<Progress*>(c);
                ++progress.steps;
                // False asks the loader to stop; it is returned just for the step whose number is
                // stop_at.
                return done != progress.stop_at;
            },
            [](void* c) { static_cast<Progress*>(c)->closed = true; }, &p};
}

using LoadPicture = FilesTest;

TEST_F(LoadPicture, SortingSwapsAWhiteThenBlackPictureAndCompletesThePalette) {
    const std::vector<Bytes> rows = {{0, 1, 1}, {1, 0, 0}};
    write_file("WB.BMP", bmp_file(3, rows, 1, {255, 255, 255, 0, 0, 0}));
    for (bool sort : {false, true}) {
        PictureInfo info{};
        PictureLoad load{sort, nullptr, {}, nullptr, false};
        ASSERT_EQ(load_picture(&info, path("WB.BMP").c_str(), &load), 0);
        ASSERT_NE(load.picture, nullptr);
        EXPECT_EQ(load.picture->depth, 1);
        const Bytes first_two(load.palette, load.palette + 6);
        // Sorting swaps palette entries and pixel indexes together, so the picture looks the same:
        // row 0, 1, 1 over white, black becomes 1, 0, 0 over black, white.
        if (sort) {
            EXPECT_EQ(first_two, (Bytes{0, 0, 0, 255, 255, 255}));
            EXPECT_EQ(picture_rows(load.picture), (std::vector<Bytes>{{1, 0, 0}, {0, 1, 1}}));
        } else {
            EXPECT_EQ(first_two, (Bytes{255, 255, 255, 0, 0, 0}));
            EXPECT_EQ(picture_rows(load.picture), rows);
        }
        // Entries 252 to 255 are not in the two-colour file; the load fills them in whether or not
        // it sorts.
        EXPECT_EQ(Bytes(load.palette + 252 * 3, load.palette + 768),
                  (Bytes{64, 64, 64, 128, 128, 128, 182, 182, 182, 255, 255, 255}));
        bitmap_release(load.picture);
    }
}

TEST_F(LoadPicture, RefusalsLeaveNoPicture) {
    Bytes true_colour = bmp_file(1, {{0}}, 8, {});
    // Byte 28 of a BMP holds its bits per pixel.
    true_colour[28] = 24;
    Bytes too_wide = bmp_file(1, {{0}}, 8, {1, 2, 3});
    too_wide[18] = 0xF9; // 32,761
    too_wide[19] = 0x7F;
    Bytes rows_cut = bmp_file(40, std::vector<Bytes>(20, Bytes(40, 1)), 8, {1, 2, 3});
    // Rows take 40 bytes each, so one whole row and 10 bytes of another are lost.
    rows_cut.resize(rows_cut.size() - 50);
    write_file("RGB.BMP", true_colour);
    write_file("WIDE.BMP", too_wide);
    write_file("CUT.BMP", rows_cut);
    write_file("JUNK.PCX", Bytes(300, 0x55));
    write_file("PIC.JPG", Bytes(300, 0x55));
    const struct {
        const char* name;
        uint16_t expected;
    } cases[] = {{"RGB.BMP", PICTURE_ERROR_TOO_MANY_COLOURS},
                 {"WIDE.BMP", PICTURE_ERROR_TOO_LARGE},
                 {"CUT.BMP", PICTURE_ERROR_BAD_DATA},
                 {"JUNK.PCX", PICTURE_ERROR_OPEN},
                 {"NONE.PCX", PICTURE_ERROR_OPEN},
                 {"PIC.JPG", PICTURE_ERROR_NO_MODULE}};
    for (const auto& c : cases) {
        PictureInfo info{};
        PictureLoad load{false, nullptr, {}, nullptr, false};
        EXPECT_EQ(load_picture(&info, path(c.name).c_str(), &load), c.expected) << c.name;
        EXPECT_EQ(load.picture, nullptr) << c.name;
    }
}

TEST_F(LoadPicture, CancelStopsTheLoadAndReportsProgressUnderTheFilesName) {
    write_file("TALL.BMP", bmp_file(5, std::vector<Bytes>(10, Bytes(5, 3)), 8, {9, 9, 9}));
    Progress progress;
    progress.stop_at = 3;
    const PictureProgress hook = progress_of(progress);
    PictureInfo info{};
    PictureLoad load{false, &hook, {}, nullptr, false};
    EXPECT_EQ(load_picture(&info, path("TALL.BMP").c_str(), &load), PICTURE_ERROR_CANCELLED);
    EXPECT_EQ(load.picture, nullptr);
    EXPECT_EQ(progress.title, "TALL.BMP");
    // Done runs through 0, 1, 2 and 3, and the fourth call is the one refused.
    EXPECT_EQ(progress.steps, 4u);
    EXPECT_TRUE(progress.closed);
}

} // namespace
