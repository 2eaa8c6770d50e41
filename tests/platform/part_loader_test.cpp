#include "platform/part_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "abi/screen_driver.h"
#include "platform/bios_keyboard.h"
#include "platform/part_digest.h"

namespace {

std::vector<char> part_bytes(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<char> echo_part_bytes() { return part_bytes(ECHO_PART_PATH); }

uint32_t header_size_of(KstvPartKind kind) {
    switch (kind) {
    case kstv_part_screen_driver:
        return KSTV_SCREEN_DRIVER_HEADER_SIZE;
    case kstv_part_format_module:
        return KSTV_FORMAT_MODULE_HEADER_SIZE;
    case kstv_part_printer_driver:
        return KSTV_PRINTER_DRIVER_HEADER_SIZE;
    }
    return 0;
}

// A header of the kind's size, its first byte choosing the echo part's
// answer, sealed for the object as the build seals an entry.
std::vector<unsigned char> sealed_header(const std::vector<char>& object, unsigned char first,
                                         KstvPartKind kind = kstv_part_format_module) {
    std::vector<unsigned char> header(header_size_of(kind), 0);
    header[0] = first;
    header[2] = 9;
    EXPECT_TRUE(part_digest_store(kind, header.data(), static_cast<uint32_t>(header.size()), object.data(),
                                  static_cast<uint32_t>(object.size())));
    return header;
}

LoadedPart* load(const std::vector<char>& object, std::vector<unsigned char>& header,
                 KstvPartKind kind = kstv_part_format_module, uint16_t entries = 3) {
    return part_load(object.data(), static_cast<uint32_t>(object.size()), kind, entries, header.data(),
                     static_cast<uint32_t>(header.size()));
}

TEST(PartLoader, BoundPartReachesHostAndHeader) {
    const std::vector<char> object = echo_part_bytes();
    ASSERT_GT(object.size(), 64u);
    std::vector<unsigned char> header = sealed_header(object, 0);
    LoadedPart* part = load(object, header);
    ASSERT_NE(part, nullptr);

    bios_key_clear();
    auto push = reinterpret_cast<int (*)(uint16_t)>(part_entry(part, 0));
    EXPECT_EQ(push(0x1E00), 1);
    EXPECT_EQ(bios_key_read(), 0x1E00);

    auto byte_at = reinterpret_cast<int (*)(const unsigned char*, uint32_t)>(part_entry(part, 1));
    EXPECT_EQ(byte_at(header.data(), 2), 9);
    EXPECT_EQ(part_entry(part, 3), nullptr);
    part_unload(part);
}

TEST(PartLoader, SameObjectServesTwoHeaders) {
    const std::vector<char> object = echo_part_bytes();
    std::vector<unsigned char> first = sealed_header(object, 0);
    std::vector<unsigned char> second = sealed_header(object, 0);
    LoadedPart* a = load(object, first);
    LoadedPart* b = load(object, second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    auto answer = reinterpret_cast<int (*)()>(part_entry(b, 2));
    part_unload(a);
    EXPECT_EQ(answer(), 42);
    part_unload(b);
}

// Two different parts loaded in turn with nothing opened in between: the
// second in-memory file could get the descriptor number, hence the
// loader's name, of the first, and the loader would hand back the first
// part's library (the program's format modules after its screen driver).
TEST(PartLoader, DifferentPartsLoadedInTurnAreEachThemselves) {
    const std::vector<char> echo = echo_part_bytes();
    const std::vector<char> driver = part_bytes(KSTV_HEADLESS_DRIVER);
    std::vector<unsigned char> table = sealed_header(driver, 0, kstv_part_screen_driver);
    table[0] = KSTV_SCREEN_DRIVER_ENTRY_COUNT;
    table[154] = 64; // a 64 x 64 screen
    table[156] = 64;
    ASSERT_TRUE(part_digest_store(kstv_part_screen_driver, table.data(), static_cast<uint32_t>(table.size()),
                                  driver.data(), static_cast<uint32_t>(driver.size())));
    LoadedPart* screen = load(driver, table, kstv_part_screen_driver, KSTV_SCREEN_DRIVER_ENTRY_COUNT);
    ASSERT_NE(screen, nullptr);
    std::vector<unsigned char> second = sealed_header(echo, 0);
    LoadedPart* module = load(echo, second);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(reinterpret_cast<int (*)()>(part_entry(module, 2))(), 42);
    part_unload(module);
    part_unload(screen);
}

TEST(PartLoader, RefusesWhatDoesNotFit) {
    const std::vector<char> object = echo_part_bytes();
    const std::vector<char> garbage(4096, 'x');
    std::vector<char> truncated(object.begin(), object.begin() + static_cast<long>(object.size() / 3));
    std::vector<unsigned char> sealed_garbage = sealed_header(garbage, 0);
    std::vector<unsigned char> sealed_truncated = sealed_header(truncated, 0);
    std::vector<unsigned char> refusing = sealed_header(object, 1);
    std::vector<unsigned char> foreign_abi = sealed_header(object, 2);
    std::vector<unsigned char> screen = sealed_header(object, 0, kstv_part_screen_driver);
    std::vector<unsigned char> good = sealed_header(object, 0);

    EXPECT_EQ(load(garbage, sealed_garbage), nullptr);
    EXPECT_EQ(load(truncated, sealed_truncated), nullptr);
    EXPECT_EQ(load(object, refusing), nullptr);
    EXPECT_EQ(load(object, foreign_abi), nullptr);
    EXPECT_EQ(load(object, screen, kstv_part_screen_driver, 3), nullptr);
    EXPECT_EQ(load(object, good, kstv_part_format_module, 34), nullptr);
    EXPECT_EQ(part_load(nullptr, 0, kstv_part_format_module, 3, good.data(), 114), nullptr);
    part_unload(nullptr);
}

// One changed byte anywhere in the entry, or none sealed, and the part is
// refused before the dynamic loader maps it (the damaged object is never
// handed over: mapping one of these crashes the process).
TEST(PartLoader, RefusesADamagedOrUnsealedEntry) {
    const std::vector<char> object = echo_part_bytes();
    const std::vector<unsigned char> good = sealed_header(object, 0);
    struct Damage {
        const char* what;
        bool in_object;
        size_t at;
        unsigned char flip;
    };
    const Damage cases[] = {
        {"ELF class byte", true, 4, 0x03},
        {"program header offset", true, 0x20, 0x40},
        {"a byte in the middle", true, object.size() / 2, 0x01},
        {"the last byte", true, object.size() - 1, 0x80},
        {"header byte", false, 2, 0x10},
        {"digest", false, KSTV_FORMAT_MODULE_DIGEST_AT + 3, 0x01},
    };
    for (const Damage& d : cases) {
        std::vector<char> damaged_object = object;
        std::vector<unsigned char> header = good;
        if (d.in_object)
            damaged_object[d.at] = static_cast<char>(damaged_object[d.at] ^ d.flip);
        else
            header[d.at] ^= d.flip;
        EXPECT_EQ(load(damaged_object, header), nullptr) << d.what;
    }
    std::vector<unsigned char> unsealed(KSTV_FORMAT_MODULE_HEADER_SIZE, 0);
    EXPECT_EQ(load(object, unsealed), nullptr);
    std::vector<unsigned char> too_short(KSTV_FORMAT_MODULE_DIGEST_AT, 0);
    EXPECT_EQ(load(object, too_short), nullptr);
    std::vector<unsigned char> header = good;
    LoadedPart* part = load(object, header);
    EXPECT_NE(part, nullptr);
    part_unload(part);
}

} // namespace
