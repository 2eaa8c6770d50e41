/*
 * Checks the pointer and view code directly on framebuffers in memory, with no driver loaded. The
 * pointer tests follow its show counter, its confinement and the pixels it hands to a callback,
 * which receives the combined colours while the framebuffer stays as it was. The view tests move
 * pixels between a framebuffer and a picture reached through a back-end table, and compare both
 * sides. The picture's pixels are static, so a test works with one picture at a time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "drivers/screen/common/pointer.h"
#include "drivers/screen/common/view.h"

namespace {

TEST(Pointer, VisibilityNestsLikeAMouseDriverCounter) {
    Pointer p{};
    pointer_reset(p, 100, 80);
    EXPECT_FALSE(pointer_visible(p));
    pointer_show(p);
    EXPECT_TRUE(pointer_visible(p));
    pointer_show(p); // no credit above visible
    pointer_hide(p);
    // The second hide below goes one level deeper, so it takes two shows to bring the pointer
    // back.
    EXPECT_FALSE(pointer_visible(p));
    pointer_hide(p);
    pointer_show(p);
    EXPECT_FALSE(pointer_visible(p));
    pointer_show(p);
    EXPECT_TRUE(pointer_visible(p));
}

TEST(Pointer, StaysInsideItsRectangle) {
    Pointer p{};
    pointer_reset(p, 100, 80);
    // The larger corner is given first, yet the limits come out as 0 to 92 across and 0 to 72
    // down.
    pointer_confine(p, 92, 72, 0, 0);
    const int moves[][4] = {{-5, -5, 0, 0}, {500, 500, 92, 72}, {50, 40, 50, 40}, {93, 10, 92, 10}};
    for (const auto& m : moves) {
        pointer_move(p, m[0], m[1]);
        EXPECT_EQ(p.x, m[2]);
        EXPECT_EQ(p.y, m[3]);
    }
}

TEST(Pointer, ComposesAndThenXorWithTheHotSpotWithoutTouchingTheFramebuffer) {
    Framebuffer fb{};
    ASSERT_TRUE(framebuffer_create(fb, 32, 32));
    fb_clear(fb, 0x0F);
    Pointer p{};
    pointer_reset(p, 32, 32);
    // An AND mask of ones with an XOR mask of zeros leaves the pixel as it is. Bit 15 is column 0,
    // so 0x7FFF clears that column and 0x4000 inverts column 1.
    uint16_t masks[32] = {};
    for (int i = 0; i < 16; ++i) masks[i] = 0xFFFF;
    masks[0] = 0x7FFF;      // row 0, column 0: cleared
    masks[16 + 1] = 0x4000; // row 1, column 1: inverted
    pointer_set_shape(p, masks, 1, 1);
    pointer_move(p, 10, 10);
    pointer_show(p);
    // -1 marks pixels the callback was never given. Covered pixels that keep their colour are
    // still reported, as 0x0F.
    std::vector<int> seen(32 * 32, -1);
    pointer_compose(p, fb, [&](int x, int y, uint8_t index) { seen[y * 32 + x] = index; });
    EXPECT_EQ(seen[9 * 32 + 9], 0); // hot spot (1, 1) at (10, 10)
    EXPECT_EQ(seen[10 * 32 + 10], 0x0F ^ 0xFF);
    EXPECT_EQ(seen[10 * 32 + 11], 0x0F);
    EXPECT_EQ(seen[24 * 32 + 24], 0x0F); // last covered pixel
    EXPECT_EQ(seen[25 * 32 + 25], -1);
    for (int i = 0; i < 32 * 32; ++i) ASSERT_EQ(fb.pixels[i], 0x0F);

    pointer_move(p, 31, 31); // off the corner: only the pixels on the screen
    int covered = 0;
    pointer_compose(p, fb, [&](int x, int y, uint8_t) {
        ASSERT_TRUE(x < 32 && y < 32);
        ++covered;
    });
    // With the hot spot at (31, 31) the shape starts at (30, 30), leaving columns and rows 30 and
    // 31 on the screen.
    EXPECT_EQ(covered, 2 * 2);
    pointer_hide(p);
    covered = 0;
    pointer_compose(p, fb, [&](int, int, uint8_t) { ++covered; });
    EXPECT_EQ(covered, 0);
    framebuffer_destroy(fb);
}

// A picture held in one block, reached through a back-end table the way
// the driver is given one; reads are counted and rows can be unreachable.
struct TestPicture {
    static inline std::vector<uint8_t> rows;
    // The constructor resets this, so a test sets it after building its picture.
    static inline int unreachable_row = -1;
    Bitmap bitmap{};
    MemoryBackEnd back_end{};

    TestPicture(uint16_t width, uint16_t height) {
        rows.assign(size_t{width} * height, 0);
        // The values stay between 100 and 149 and cannot be confused with the background 7.
        for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<uint8_t>(100 + i % 50);
        unreachable_row = -1;
        bitmap.width = width;
        bitmap.height = height;
        back_end.read_row = [](int32_t y, Bitmap* b) -> uint8_t* {
            if (y < 0 || y >= b->height || y == unreachable_row) return nullptr;
            return rows.data() + size_t(y) * b->width;
        };
        // Writing does not look at unreachable_row. That row stays unchanged only if the view code
        // gives it up after a null read.
        back_end.write_row = [](const uint8_t* source, int32_t y, Bitmap* b) {
            if (y < 0 || y >= b->height) return;
            std::copy(source, source + b->width, rows.data() + size_t(y) * b->width);
        };
    }
    uint8_t at(int x, int y) const { return rows[size_t(y) * bitmap.width + x]; }
};

TEST(View, ShowDrawsThePictureFromItsOffsetAndLeavesTheRestAlone) {
    Framebuffer fb{};
    ASSERT_TRUE(framebuffer_create(fb, 40, 30));
    fb_clear(fb, 7);
    TestPicture picture(12, 10);
    // View (5, 4)-(24, 19) from picture column 3, row 2: 9 columns, 8 rows.
    fb_show_view(fb, {5, 4, 24, 19}, &picture.bitmap, 2, 3, &picture.back_end);
    EXPECT_EQ(fb_get_pixel(fb, 5, 4), picture.at(3, 2));
    // 8 columns and 7 rows from the view's corner is picture column 11, row 9, the last pixel
    // there is.
    EXPECT_EQ(fb_get_pixel(fb, 13, 11), picture.at(11, 9));
    EXPECT_EQ(fb_get_pixel(fb, 14, 4), 7); // past the picture's last column
    EXPECT_EQ(fb_get_pixel(fb, 5, 12), 7); // past its last row
    EXPECT_EQ(fb_get_pixel(fb, 4, 4), 7);  // outside the view

    // Off the screen's edges and with a negative offset: nothing out of bounds.
    fb_clear(fb, 7);
    // The row offset comes before the column offset. Screen column 0 is 5 into the view, so it
    // shows picture column 5 - 2 = 3, and screen row 0 shows row 5 - 3 = 2.
    fb_show_view(fb, {-5, -5, 60, 60}, &picture.bitmap, -3, -2, &picture.back_end);
    // Screen (x, y) is picture (x + 3, y + 2).
    EXPECT_EQ(fb_get_pixel(fb, 0, 0), picture.at(3, 2));
    EXPECT_EQ(fb_get_pixel(fb, 8, 7), picture.at(11, 9));
    EXPECT_EQ(fb_get_pixel(fb, 9, 0), 7);
    EXPECT_EQ(fb_get_pixel(fb, 0, 8), 7);
    framebuffer_destroy(fb);
}

TEST(View, StoreCopiesTheViewIntoThePictureRowByRow) {
    Framebuffer fb{};
    ASSERT_TRUE(framebuffer_create(fb, 40, 30));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) fb_put_pixel(fb, x, y, static_cast<uint8_t>(x + y * 40));
    TestPicture picture(12, 10);
    const std::vector<uint8_t> before = TestPicture::rows;
    TestPicture::unreachable_row = 5;
    fb_store_view(fb, {2, 3, 30, 25}, &picture.bitmap, 4, 6, &picture.back_end);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            // The view's corner (2, 3) lands on column 6, row 4. Rows are written at full width,
            // so columns 0 to 5 have to be carried over from the old row.
            const bool stored = y >= 4 && x >= 6 && y != 5;
            const uint8_t expected = stored ? fb_get_pixel(fb, 2 + x - 6, 3 + y - 4) : before[y * 12 + x];
            EXPECT_EQ(picture.at(x, y), expected) << x << "," << y;
        }
    framebuffer_destroy(fb);
}

} // namespace
