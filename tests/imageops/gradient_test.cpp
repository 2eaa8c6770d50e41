#include "imageops/gradient.h"

#include <gtest/gtest.h>

#include <vector>

#include "imageops/gradient_dither.h"
#include "imagemem/bitmap.h"
#include "platform/dos_memory.h"
#include "resources/config_block.h"

namespace {

constexpr uint8_t left = 7, right = 2;

// The ordered-dither matrix, row by row.
constexpr uint8_t bayer_rows[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},    {48, 16, 56, 24, 50, 18, 58, 26}, {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22}, {3, 35, 11, 43, 1, 33, 9, 41},    {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},   {63, 31, 55, 23, 61, 29, 53, 21},
};

TEST(GradientDither, ColumnSelectsTheMatrixRow) {
    for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y) EXPECT_EQ(dither_threshold(x, y), bayer_rows[x % 8][y % 8]);
}

TEST(GradientRamp, StepsInDoublePrecision) {
    struct Case {
        const char* name;
        GradientSettings settings;
        uint16_t length;
        std::vector<uint8_t> expected;
    };
    const std::vector<Case> cases = {
        {"full, 8 wide", {0, 0, 256}, 8, {0, 32, 64, 96, 128, 160, 192, 224}},
        {"full, backwards", {180, 0, 256}, 8, {255, 224, 192, 160, 128, 96, 64, 32}},
        {"thirds", {90, 0, 256}, 3, {0, 85, 170}},
        {"thirds backwards", {270, 0, 256}, 3, {255, 170, 85}},
        {"narrow range", {0, 100, 104}, 8, {100, 100, 101, 101, 102, 102, 103, 103}},
        {"one", {0, 10, 200}, 1, {10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gradient_ramp(c.settings, c.length), c.expected);
    }
}

class MakeGradient : public ::testing::Test {
protected:
    void SetUp() override { select_back_end(image_memory_dos); }
    void TearDown() override {
        bitmap_release(image);
        dos_set_memory_budget(0);
    }
    Bitmap* image = nullptr;

    uint8_t at(int x, int y) { return bitmap_get_row(y, image)[x]; }
    std::vector<uint8_t> column(int x) {
        std::vector<uint8_t> c;
        for (int y = 0; y < image->height; ++y) c.push_back(at(x, y));
        return c;
    }
};

// Left colour where the matrix value in column x's row is below the
// threshold, over rows 0 to 7.
std::vector<uint8_t> expected_column(int x, int threshold) {
    std::vector<uint8_t> c;
    for (int y = 0; y < 8; ++y) c.push_back(bayer_rows[x % 8][y] < threshold ? left : right);
    return c;
}

TEST_F(MakeGradient, EightPixelRampUsesThresholdsZeroToFiftySix) {
    image = make_gradient(8, 8, {0, 0, 256}, left, right);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 8);
    EXPECT_EQ(image->height, 8);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(column(x), expected_column(x, 8 * x)) << x;
    // By hand: none in column 1 (row 48 16 56 ...), two right in column 7.
    EXPECT_EQ(column(1), std::vector<uint8_t>(8, right));
    EXPECT_EQ(column(7), (std::vector<uint8_t>{right, left, left, left, right, left, left, left}));
}

TEST_F(MakeGradient, FirstAndLastColumnsOfAFullRamp) {
    image = make_gradient(256, 16, {0, 0, 256}, left, right);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(column(0), std::vector<uint8_t>(16, right));
    // Level 255 in column 255: all left but where the matrix holds 63.
    for (int y = 0; y < 16; ++y) EXPECT_EQ(at(255, y), y % 8 == 0 ? right : left) << y;
    bitmap_release(image);

    image = make_gradient(256, 16, {180, 0, 256}, left, right);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(column(0), std::vector<uint8_t>(16, left));           // matrix row 0 holds no 63
    for (int y = 0; y < 16; ++y) EXPECT_EQ(at(255, y), right) << y; // level 1
}

TEST_F(MakeGradient, VerticalRampsRunAlongTheRows) {
    image = make_gradient(8, 8, {90, 0, 256}, left, right);
    ASSERT_NE(image, nullptr);
    // Row 0 has level 0, row 7 level 224: threshold 56 on matrix column 7.
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(at(x, 0), right);
        EXPECT_EQ(at(x, 7), bayer_rows[x][7] < 56 ? left : right);
    }
    bitmap_release(image);
    image = make_gradient(8, 8, {270, 0, 256}, left, right);
    ASSERT_NE(image, nullptr);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(at(x, 0), bayer_rows[x][0] < 63 ? left : right);
}

TEST_F(MakeGradient, OneColumnWorksAndNoSizeOrNoMemoryGivesNone) {
    image = make_gradient(1, 5, {0, 0, 256}, left, right);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 1);
    EXPECT_EQ(make_gradient(0, 5, {0, 0, 256}, left, right), nullptr);
    EXPECT_EQ(make_gradient(5, 0, {0, 0, 256}, left, right), nullptr);
    dos_set_memory_budget(16);
    EXPECT_EQ(make_gradient(40, 40, {0, 0, 256}, left, right), nullptr);
}

TEST(GradientRange, CorrectionsInTheirOrder) {
    struct Case {
        uint32_t minimum, maximum, corrected_minimum, corrected_maximum;
    };
    const Case cases[] = {
        {200, 100, 99, 100}, {10, 300, 10, 256}, {300, 400, 255, 256}, {0, 256, 0, 256},         {5, 5, 4, 5},
        {0, 0, 0, 1},        {7, 0, 0, 1},       {256, 256, 255, 256}, {99999, 99999, 255, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << "/" << c.maximum);
        uint32_t m = c.minimum, n = c.maximum;
        correct_gradient_range(m, n);
        EXPECT_EQ(m, c.corrected_minimum);
        EXPECT_EQ(n, c.corrected_maximum);
    }
}

TEST(GradientSettingsReset, BackToAFullRampAtZeroDegrees) {
    gradient_settings = {270, 3, 9};
    gradient_reset();
    EXPECT_EQ(gradient_settings.angle, 0);
    EXPECT_EQ(gradient_settings.minimum, 0);
    EXPECT_EQ(gradient_settings.maximum, 256);
}

} // namespace
