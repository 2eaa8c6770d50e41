#include "platform/part_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/bios_keyboard.h"

namespace {

std::vector<char> echo_part_bytes() {
    std::ifstream file(ECHO_PART_PATH, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

LoadedPart* load(const std::vector<char>& object, unsigned char* header, uint32_t header_size,
                 KstvPartKind kind = kstv_part_format_module, uint16_t entries = 3) {
    return part_load(object.data(), static_cast<uint32_t>(object.size()), kind, entries, header,
                     header_size);
}

TEST(PartLoader, BoundPartReachesHostAndHeader) {
    const std::vector<char> object = echo_part_bytes();
    ASSERT_GT(object.size(), 64u);
    unsigned char header[4] = {0, 7, 9, 11};
    LoadedPart* part = load(object, header, sizeof header);
    ASSERT_NE(part, nullptr);

    bios_key_clear();
    auto push = reinterpret_cast<int (*)(uint16_t)>(part_entry(part, 0));
    EXPECT_EQ(push(0x1E00), 1);
    EXPECT_EQ(bios_key_read(), 0x1E00);

    auto byte_at = reinterpret_cast<int (*)(const unsigned char*, uint32_t)>(part_entry(part, 1));
    EXPECT_EQ(byte_at(header, 2), 9);
    EXPECT_EQ(part_entry(part, 3), nullptr);
    part_unload(part);
}

TEST(PartLoader, SameObjectServesTwoHeaders) {
    const std::vector<char> object = echo_part_bytes();
    unsigned char first[1] = {0};
    unsigned char second[1] = {0};
    LoadedPart* a = load(object, first, 1);
    LoadedPart* b = load(object, second, 1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    auto answer = reinterpret_cast<int (*)()>(part_entry(b, 2));
    part_unload(a);
    EXPECT_EQ(answer(), 42);
    part_unload(b);
}

// The dynamic loader knows objects by path; each load has its own, so a
// part loaded while another is loaded is never taken for that one.
TEST(PartLoader, EveryLoadIsItsOwnCopy) {
    const std::vector<char> object = echo_part_bytes();
    unsigned char header[1] = {0};
    LoadedPart* first = load(object, header, 1);
    LoadedPart* second = load(object, header, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(part_entry(first, 2), part_entry(second, 2));
    part_unload(first);
    part_unload(second);
}

TEST(PartLoader, RefusesWhatDoesNotFit) {
    const std::vector<char> object = echo_part_bytes();
    const std::vector<char> garbage(4096, 'x');
    std::vector<char> truncated(object.begin(), object.begin() + static_cast<long>(object.size() / 3));
    unsigned char good[1] = {0};
    unsigned char refusing[1] = {1};
    unsigned char foreign_abi[1] = {2};

    EXPECT_EQ(load(garbage, good, 1), nullptr);
    EXPECT_EQ(load(truncated, good, 1), nullptr);
    EXPECT_EQ(load(object, refusing, 1), nullptr);
    EXPECT_EQ(load(object, foreign_abi, 1), nullptr);
    EXPECT_EQ(load(object, good, 1, kstv_part_screen_driver, 3), nullptr);
    EXPECT_EQ(load(object, good, 1, kstv_part_format_module, 34), nullptr);
    EXPECT_EQ(part_load(nullptr, 0, kstv_part_format_module, 3, good, 1), nullptr);
    part_unload(nullptr);
}

} // namespace
