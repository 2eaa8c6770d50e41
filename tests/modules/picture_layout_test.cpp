// Unpacking packed rows at each depth, whole bytes and the pixels of a
// last, partly used byte.
#include "modules/common/picture_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(UnpackPixels, EachDepthGivesThePixelsLeftmostInTheHighBits) {
    struct Case {
        uint16_t bits;
        std::vector<uint8_t> packed;
        std::vector<uint8_t> pixels;
    };
    const Case cases[] = {
        {1, {0xA5, 0xC0}, {1, 0, 1, 0, 0, 1, 0, 1, 1, 1}},
        {1, {0x80}, {1}},
        {2, {0x1B, 0xE4}, {0, 1, 2, 3, 3, 2, 1}},
        {4, {0x12, 0xF0, 0x7F}, {1, 2, 15, 0, 7}},
        {8, {9, 200, 0}, {9, 200, 0}},
    };
    for (const Case& c : cases) {
        const auto width = static_cast<uint16_t>(c.pixels.size());
        std::vector<uint8_t> pixels(width + 1u, 0xEE); // one byte past the row
        unpack_pixels(c.packed.data(), width, c.bits, pixels.data());
        EXPECT_EQ(std::vector<uint8_t>(pixels.begin(), pixels.begin() + width), c.pixels)
            << c.bits << " bits, width " << width;
        EXPECT_EQ(pixels[width], 0xEE) << "nothing written past the row";
    }
}

} // namespace
