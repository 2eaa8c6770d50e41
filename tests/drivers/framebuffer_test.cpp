#include "drivers/screen/common/framebuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

class FramebufferTest : public ::testing::Test {
protected:
    Framebuffer fb{};
    void SetUp() override { ASSERT_TRUE(framebuffer_create(fb, 20, 12)); }
    void TearDown() override { framebuffer_destroy(fb); }

    std::vector<uint8_t> pixels() const { return {fb.pixels, fb.pixels + fb.width * fb.height}; }
    int count(uint8_t colour) const {
        return static_cast<int>(std::count(fb.pixels, fb.pixels + fb.width * fb.height, colour));
    }
    // Fills with a pattern so that XOR and raster modes have data to act on.
    void pattern() {
        for (int i = 0; i < fb.width * fb.height; ++i) fb.pixels[i] = static_cast<uint8_t>(i * 7 + 3);
    }
};

TEST_F(FramebufferTest, RectanglesIncludeBothCornersInAnyOrder) {
    fb_fill_rect(fb, 5, 4, 2, 1, 9); // corners swapped
    EXPECT_EQ(count(9), 4 * 4);
    EXPECT_EQ(fb_get_pixel(fb, 2, 1), 9);
    EXPECT_EQ(fb_get_pixel(fb, 5, 4), 9);
    EXPECT_EQ(fb_get_pixel(fb, 6, 4), 0);
    EXPECT_EQ(fb_get_pixel(fb, 5, 5), 0);

    fb_clear(fb, 0);
    fb_frame_rect(fb, 2, 1, 5, 4, 7);
    EXPECT_EQ(count(7), 12); // 4 x 4 outline
    EXPECT_EQ(fb_get_pixel(fb, 3, 2), 0);
    EXPECT_EQ(fb_get_pixel(fb, 5, 4), 7);
}

TEST_F(FramebufferTest, LinesIncludeBothEnds) {
    fb_draw_line(fb, 1, 1, 8, 4, 5);
    EXPECT_EQ(fb_get_pixel(fb, 1, 1), 5);
    EXPECT_EQ(fb_get_pixel(fb, 8, 4), 5);
    EXPECT_EQ(count(5), 8); // one pixel per column of an x-major line
    fb_clear(fb, 0);
    fb_draw_line(fb, 3, 3, 3, 3, 5);
    EXPECT_EQ(count(5), 1);
}

struct XorCase {
    const char* name;
    std::function<void(Framebuffer&)> draw;
    int touched; // pixels the shape changes
};

TEST_F(FramebufferTest, XorShapesTouchEachPixelOnceAndRestoreOnASecondCall) {
    const XorCase cases[] = {
        {"invert", [](Framebuffer& f) { fb_invert_rect(f, 1, 1, 4, 3); }, 12},
        {"frame", [](Framebuffer& f) { fb_xor_frame(f, 1, 1, 4, 3); }, 10},
        {"one-row frame", [](Framebuffer& f) { fb_xor_frame(f, 1, 2, 6, 2); }, 6},
        {"one-column frame", [](Framebuffer& f) { fb_xor_frame(f, 3, 0, 3, 4); }, 5},
        {"two-row frame", [](Framebuffer& f) { fb_xor_frame(f, 1, 2, 6, 3); }, 12},
        {"line", [](Framebuffer& f) { fb_xor_line(f, 0, 0, 9, 3); }, 10},
        {"clipped frame", [](Framebuffer& f) { fb_xor_frame(f, -3, -3, 25, 15); }, 0},
        {"frame over the edge", [](Framebuffer& f) { fb_xor_frame(f, -3, 2, 4, 5); }, 5 + 5 + 2},
    };
    for (const XorCase& c : cases) {
        SCOPED_TRACE(c.name);
        pattern();
        const std::vector<uint8_t> before = pixels();
        c.draw(fb);
        int changed = 0;
        for (size_t i = 0; i < before.size(); ++i) changed += fb.pixels[i] != before[i];
        EXPECT_EQ(changed, c.touched);
        c.draw(fb);
        EXPECT_EQ(pixels(), before);
    }
}

struct ClipCase {
    const char* name;
    std::function<void(Framebuffer&)> draw;
    int drawn;
};

// The framebuffer is allocated to its exact size, so a write outside it is
// caught by the address sanitizer as well as by the counts.
TEST_F(FramebufferTest, EverythingIsClippedAtEveryEdge) {
    static const uint8_t row[40] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const ClipCase cases[] = {
        {"fill all", [](Framebuffer& f) { fb_fill_rect(f, -32768, -32768, 32767, 32767, 1); }, 240},
        {"fill left", [](Framebuffer& f) { fb_fill_rect(f, -5, 0, 1, 0, 1); }, 2},
        {"fill right", [](Framebuffer& f) { fb_fill_rect(f, 18, 0, 40, 0, 1); }, 2},
        {"fill top", [](Framebuffer& f) { fb_fill_rect(f, 0, -9, 0, 0, 1); }, 1},
        {"fill bottom", [](Framebuffer& f) { fb_fill_rect(f, 0, 11, 0, 90, 1); }, 1},
        {"fill outside", [](Framebuffer& f) { fb_fill_rect(f, 20, 12, 30, 30, 1); }, 0},
        {"frame around", [](Framebuffer& f) { fb_frame_rect(f, -1, -1, 20, 12, 1); }, 0},
        {"line across", [](Framebuffer& f) { fb_draw_line(f, -100, 5, 100, 5, 1); }, 20},
        {"long line", [](Framebuffer& f) { fb_draw_line(f, -32768, -32768, 32767, 32767, 1); }, 12},
        {"pixel",
         [](Framebuffer& f) {
             fb_put_pixel(f, 20, 0, 1);
             fb_put_pixel(f, -1, 3, 1);
         },
         0},
        {"row left", [](Framebuffer& f) { fb_put_row(f, -35, 2, 40, row); }, 5},
        {"row right", [](Framebuffer& f) { fb_put_row(f, 15, 2, 40, row); }, 5},
        {"row below", [](Framebuffer& f) { fb_put_row(f, 0, 12, 40, row); }, 0},
        {"text right", [](Framebuffer& f) { fb_draw_text(f, 16, 10, 1, 1, "ABC"); }, 4 * 2},
        {"text left", [](Framebuffer& f) { fb_draw_text(f, -12, -4, 1, 1, "AB"); }, 4 * 4},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        fb_clear(fb, 0);
        c.draw(fb);
        EXPECT_EQ(count(1), c.drawn);
    }
}

TEST_F(FramebufferTest, ImagesRoundTripAndCombineByMode) {
    pattern();
    std::vector<uint8_t> image(4 + 3 * 2);
    fb_get_image(fb, 4, 3, 2, 2, image.data()); // 3 x 2 from (2, 2)
    EXPECT_EQ(image[0], 2);
    EXPECT_EQ(image[2], 1);
    EXPECT_EQ(image[4], fb_get_pixel(fb, 2, 2));
    EXPECT_EQ(image[9], fb_get_pixel(fb, 4, 3));

    struct Mode {
        unsigned mode;
        uint8_t (*expected)(uint8_t screen, uint8_t pixel);
    };
    const Mode modes[] = {
        {0, [](uint8_t, uint8_t p) { return p; }},
        {2, [](uint8_t s, uint8_t p) { return static_cast<uint8_t>(s | p); }},
        {3, [](uint8_t s, uint8_t p) { return static_cast<uint8_t>(s & p); }},
        {4, [](uint8_t, uint8_t p) { return static_cast<uint8_t>(~p); }},
        {1, [](uint8_t s, uint8_t) { return s; }}, // no such mode: nothing drawn
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.mode);
        pattern();
        const std::vector<uint8_t> before = pixels();
        fb_put_image(fb, 10, 5, image.data(), m.mode);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(fb_get_pixel(fb, 10 + x, 5 + y),
                          m.expected(before[(5 + y) * 20 + 10 + x], image[4 + y * 3 + x]));
        EXPECT_EQ(fb_get_pixel(fb, 13, 5), before[5 * 20 + 13]);
    }
}

TEST_F(FramebufferTest, ImagesOffTheScreenKeepTheirSizeAndClipWhenDrawn) {
    pattern();
    std::vector<uint8_t> image(4 + 4 * 4);
    fb_get_image(fb, 18, 10, 21, 13, image.data());
    EXPECT_EQ(image[0], 3);
    EXPECT_EQ(image[2], 3);
    EXPECT_EQ(image[4], fb_get_pixel(fb, 18, 10));
    EXPECT_EQ(image[4 + 2], 0);     // x = 20 is off the screen
    EXPECT_EQ(image[4 + 4 * 2], 0); // y = 12 too

    fb_clear(fb, 0);
    fb_put_image(fb, -1, -1, image.data(), 0);
    EXPECT_EQ(fb_get_pixel(fb, 0, 0), image[4 + 4 * 1 + 1]);
    EXPECT_NE(fb_get_pixel(fb, 0, 0), 0);
    fb_put_image(fb, 19, 11, image.data(), 0);
    EXPECT_EQ(fb_get_pixel(fb, 19, 11), image[4]);
}

TEST_F(FramebufferTest, RowsReadZeroOffTheScreen) {
    pattern();
    uint8_t row[6];
    fb_get_row(fb, 17, 0, 6, row);
    EXPECT_EQ(row[0], fb_get_pixel(fb, 17, 0));
    EXPECT_EQ(row[2], fb_get_pixel(fb, 19, 0));
    EXPECT_EQ(row[3], 0);
    fb_get_row(fb, 0, -1, 6, row);
    EXPECT_EQ(row[0], 0);
    EXPECT_EQ(fb_get_pixel(fb, 40, 40), 0);
}

TEST_F(FramebufferTest, TextUsesTheFontCellsWithBothColours) {
    fb_clear(fb, 0);
    fb_draw_text(fb, 0, 0, 2, 3, "\xDB "); // full block, space
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(fb_get_pixel(fb, x, y), 2);
            EXPECT_EQ(fb_get_pixel(fb, 8 + x, y), 3);
        }
    EXPECT_EQ(fb_get_pixel(fb, 16, 0), 0);
    EXPECT_EQ(fb_get_pixel(fb, 0, 8), 0);
}

// Rows of the glyphs the program's own drawings depend on.
TEST(DisplayFont, KeyGlyphsAreThoseOfCodePage437) {
    struct Glyph {
        uint8_t code;
        uint8_t rows[8];
    };
    const Glyph glyphs[] = {
        {0x04, {0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10, 0x00}}, // diamond
        {0x11, {0x02, 0x0E, 0x3E, 0xFE, 0x3E, 0x0E, 0x02, 0x00}}, // left-pointing triangle
        {0x17, {0x18, 0x3C, 0x7E, 0x18, 0x7E, 0x3C, 0x18, 0xFF}}, // up-down arrow with base
        {0xC4, {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00}}, // horizontal line
        {0xD9, {0x18, 0x18, 0x18, 0x18, 0xF8, 0x00, 0x00, 0x00}}, // bottom-right corner
        {0xDB, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}, // full block
        {0xF0, {0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0x00}}, // identical to
        {0xF8, {0x38, 0x6C, 0x6C, 0x38, 0x00, 0x00, 0x00, 0x00}}, // degree sign
        {0xFB, {0x0F, 0x0C, 0x0C, 0x0C, 0xEC, 0x6C, 0x3C, 0x1C}}, // check mark (square root)
        {0x9B, {0x18, 0x18, 0x7E, 0xC0, 0xC0, 0x7E, 0x18, 0x18}}, // cent sign
    };
    Framebuffer fb{};
    ASSERT_TRUE(framebuffer_create(fb, 8, 8));
    for (const Glyph& g : glyphs) {
        SCOPED_TRACE(static_cast<int>(g.code));
        const char text[2] = {static_cast<char>(g.code), '\0'};
        fb_draw_text(fb, 0, 0, 1, 0, text);
        for (int y = 0; y < 8; ++y) {
            uint8_t bits = 0;
            for (int x = 0; x < 8; ++x) bits = static_cast<uint8_t>(bits << 1 | fb_get_pixel(fb, x, y));
            EXPECT_EQ(bits, g.rows[y]) << "row " << y;
        }
    }
    framebuffer_destroy(fb);
}

} // namespace
