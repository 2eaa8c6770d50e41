#include "platform/xms_block.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

namespace {

// Reads and writes of every size and place, checked against a plain copy
// of the block: the window in front of the file must never show or keep
// stale bytes, whatever the order of small, large, adjoining and scattered
// moves.
TEST(XmsBlock, AgreesWithAPlainCopyUnderMixedMoves) {
    constexpr uint64_t size = 5 * 65536 + 4000; // a short last window
    XmsBlock block(size);
    ASSERT_TRUE(block.valid());
    std::vector<uint8_t> model(size, 0);
    std::mt19937 random(1234);
    const uint64_t lengths[] = {1, 2, 16, 4000, 16383, 16384, 40000, 65536, 100000};
    std::vector<uint8_t> buffer;
    for (int step = 0; step < 3000; ++step) {
        const uint64_t length = lengths[random() % std::size(lengths)];
        uint64_t offset = random() % (size - length + 1);
        if (random() % 3 == 0) offset = (offset / 4000) * 4000; // runs of adjoining rows
        if (offset + length > size) offset = size - length;
        buffer.resize(length);
        if (random() % 2 == 0) {
            std::iota(buffer.begin(), buffer.end(), static_cast<uint8_t>(step));
            ASSERT_TRUE(block.write(offset, buffer.data(), length));
            std::copy(buffer.begin(), buffer.end(), model.begin() + static_cast<ptrdiff_t>(offset));
        } else {
            ASSERT_TRUE(block.read(offset, buffer.data(), length));
            ASSERT_TRUE(
                std::equal(buffer.begin(), buffer.end(), model.begin() + static_cast<ptrdiff_t>(offset)))
                << "step " << step << ": " << length << " bytes at " << offset;
        }
    }
    std::vector<uint8_t> whole(size);
    ASSERT_TRUE(block.read(0, whole.data(), size));
    EXPECT_EQ(whole, model);
}

TEST(XmsBlock, SequentialRowsReachTheFile) {
    constexpr uint64_t row = 4000;
    std::vector<uint8_t> expected(row * 40);
    {
        XmsBlock block(expected.size());
        std::iota(expected.begin(), expected.end(), uint8_t{3});
        for (uint64_t y = 0; y < 40; ++y) ASSERT_TRUE(block.write(y * row, expected.data() + y * row, row));
        std::vector<uint8_t> read(expected.size());
        ASSERT_TRUE(block.read(0, read.data(), read.size())) << "one large read after many small writes";
        EXPECT_EQ(read, expected);
    }
}

} // namespace
