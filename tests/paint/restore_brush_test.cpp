#include "paint/restore_brush.h"

#include <gtest/gtest.h>

#include <vector>

#include "imagemem/bitmap.h"
#include "platform/dos_memory.h"
#include "resources/config_block.h"
#include "tests/paint/paint_screen.h"
#include "tests/paint/pixel_sets.h"

namespace {

// The picture behind the canvas: pixel (x, y) holds 10 + (x + 2 y) % 200.
uint8_t picture_value(int x, int y) { return static_cast<uint8_t>(10 + (x + 2 * y) % 200); }

class RestoreBrushTest : public PaintScreen {
protected:
    Bitmap* picture = nullptr;
    static constexpr PictureOffset offset = {-88, -16};

    void SetUp() override {
        PaintScreen::SetUp();
        select_back_end(image_memory_dos);
        make_picture(537, 449);
    }
    void TearDown() override {
        bitmap_release(picture);
        dos_set_memory_budget(0);
        PaintScreen::TearDown();
    }

    void make_picture(uint16_t width, uint16_t height) {
        bitmap_release(picture);
        picture = bitmap_create(width, height, 8, 0);
        ASSERT_NE(picture, nullptr);
        std::vector<uint8_t> row(width);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) row[x] = picture_value(x, y);
            bitmap_put_row(row.data(), y, picture);
        }
    }

    // Whether the screen pixel shows the picture's pixel under it.
    bool restored(int x, int y) { return pixel(x, y) == picture_value(x - 88, y - 16); }
};

TEST_F(RestoreBrushTest, PaintsThePictureBackWhereTheBrushPasses) {
    clear(1);
    script_mouse({{200, 200, 1}, {203, 200, 1}, {203, 200, 0}});
    const ToolPress press = {{200, 200}, 1, canvas, nullptr};
    ASSERT_EQ(restore_with_brush(press, builtin_brush_set.brushes[1], picture, offset), 0);
    PixelSet back;
    for (int y = 190; y <= 210; ++y)
        for (int x = 190; x <= 215; ++x)
            if (pixel(x, y) != 1) {
                EXPECT_TRUE(restored(x, y)) << x << ", " << y;
                back.insert({x, y});
            }
    EXPECT_EQ(back, block(200, 200, 205, 202));
    EXPECT_EQ(count(0, 0, 639, 479, 1), 640 * 480 - 18);
    EXPECT_EQ(visible_draws(), 0);
    EXPECT_TRUE(pointer_visible());
}

TEST_F(RestoreBrushTest, PixelsOutsideTheShapeKeepTheScreen) {
    clear(1);
    script_mouse({{300, 300, 1}, {300, 300, 0}});
    const Brush& diamond = builtin_brush_set.brushes[6];
    ASSERT_EQ(restore_with_brush({{300, 300}, 1, canvas, nullptr}, diamond, picture, offset), 0);
    EXPECT_TRUE(restored(305, 305)); // centre
    EXPECT_TRUE(restored(305, 300)); // top point
    EXPECT_EQ(pixel(300, 300), 1);   // corners of the box are not the diamond's
    EXPECT_EQ(pixel(310, 310), 1);
    EXPECT_EQ(count(300, 300, 310, 310, 1), 121 - 61);
}

TEST_F(RestoreBrushTest, PixelsBeyondThePictureKeepTheScreen) {
    make_picture(20, 20);
    clear(1);
    // Picture column 18 is at screen x 106; a 3 x 3 brush there reaches 108.
    script_mouse({{106, 30, 1}, {106, 30, 0}});
    ASSERT_EQ(
        restore_with_brush({{106, 30}, 1, canvas, nullptr}, builtin_brush_set.brushes[1], picture, offset),
        0);
    EXPECT_TRUE(restored(106, 30));
    EXPECT_TRUE(restored(107, 32));
    EXPECT_EQ(pixel(108, 30), 1);
}

TEST_F(RestoreBrushTest, WithoutMemoryReportsIt) {
    dos_set_memory_budget(64);
    clear(1);
    script_mouse({{200, 200, 1}, {200, 200, 0}});
    EXPECT_EQ(
        restore_with_brush({{200, 200}, 1, canvas, nullptr}, builtin_brush_set.brushes[1], picture, offset),
        error_no_memory);
    EXPECT_EQ(count(0, 0, 639, 479, 1), 640 * 480);
}

} // namespace
