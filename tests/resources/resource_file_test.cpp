#include "resources/resource_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos_memory.h"
#include "tests/support/temp_drive.h"

namespace {

struct Item {
    const char* type;
    uint32_t id;
    std::string data;
};

class ResourceFileTest : public ::testing::Test {
protected:
    TempDrive drive;
    std::string path = drive.dos("TEST.RES");

    // A file holding the items in order; returns it open.
    DosHandle make(const std::vector<Item>& items) {
        EXPECT_TRUE(res_create(path.c_str(), "test file"));
        const DosHandle handle = res_open(path.c_str());
        EXPECT_NE(handle, 0);
        for (const Item& item : items)
            EXPECT_TRUE(res_append(handle, item.type, item.id, static_cast<uint16_t>(item.data.size()),
                                   item.data.data()));
        return handle;
    }

    uintmax_t host_size() { return std::filesystem::file_size(drive.host("TEST.RES")); }

    static std::string read_data(DosHandle handle, const ResourceEntry& entry) {
        std::string data(entry.length, '\0');
        EXPECT_TRUE(res_read(data.data(), handle, entry.length));
        return data;
    }

    static uint32_t position(DosHandle handle) {
        uint32_t at = 0;
        EXPECT_TRUE(dos_seek(handle, 0, dos_seek_current, &at));
        return at;
    }
};

TEST_F(ResourceFileTest, FindsEntriesAndLeavesThePositionAtTheirData) {
    const DosHandle handle = make({{"ICON", 0, "zero"}, {"MENU", 0, "menu"}, {"ICON", 1, "one!"}});
    ResourceEntry entry{};
    ASSERT_TRUE(res_find(handle, "ICON", 1, &entry));
    EXPECT_EQ(entry.length, 4);
    EXPECT_EQ(read_data(handle, entry), "one!");
    ASSERT_TRUE(res_find_nth(handle, "ICON", 1, &entry));
    EXPECT_EQ(entry.id, 1u);
    EXPECT_EQ(read_data(handle, entry), "one!");
    EXPECT_FALSE(res_find_nth(handle, "ICON", 2, &entry));
    EXPECT_FALSE(res_find(handle, "ICON", 2, &entry));
    EXPECT_FALSE(res_find(handle, "ICOn", 0, &entry)); // all four bytes of the type count
    EXPECT_EQ(res_count(handle, "ICON"), 2);
    EXPECT_EQ(res_count(handle, "FONT"), 0);
    res_close(handle);
}

TEST_F(ResourceFileTest, EmptyFileHasNothingAndEnumeratesWithoutVisits) {
    const DosHandle handle = make({});
    ResourceEntry entry{};
    EXPECT_FALSE(res_find(handle, "ICON", 0, &entry));
    EXPECT_FALSE(res_find_nth(handle, "ICON", 0, &entry));
    EXPECT_EQ(res_count(handle, "ICON"), 0);
    int visits = 0;
    EXPECT_TRUE(res_enumerate(
        handle,
        [](const ResourceEntry&, DosHandle, uint16_t, void* count) {
            ++*static_cast<int*>(count);
            return true;
        },
        &visits));
    EXPECT_EQ(visits, 0);
    res_close(handle);
}

TEST_F(ResourceFileTest, EnumerateVisitsInOrderWhateverTheVisitorReads) {
    const DosHandle handle = make({{"AAAA", 5, "12345"}, {"BBBB", 6, ""}, {"CCCC", 7, "xy"}});
    struct Seen {
        std::string log;
    } seen;
    EXPECT_TRUE(res_enumerate(
        handle,
        [](const ResourceEntry& entry, DosHandle h, uint16_t index, void* context) {
            auto* s = static_cast<Seen*>(context);
            char first = '-';
            if (entry.length > 0) res_read(&first, h, 1); // reads only part of the data
            s->log += std::string(entry.type, 4) + std::to_string(index) + first + " ";
            return true;
        },
        &seen));
    EXPECT_EQ(seen.log, "AAAA01 BBBB1- CCCC2x ");
    EXPECT_FALSE(res_enumerate(
        handle, [](const ResourceEntry&, DosHandle, uint16_t, void*) { return false; }, nullptr));
    res_close(handle);
}

TEST_F(ResourceFileTest, AppendRefusesTheAnyIdAndWritesNothing) {
    const DosHandle handle = make({{"ICON", 0, "a"}});
    const uintmax_t before = host_size();
    EXPECT_FALSE(res_append(handle, "ICON", resource_any_id, 1, "b"));
    EXPECT_EQ(host_size(), before);
    EXPECT_EQ(res_count(handle, "ICON"), 1);
    res_close(handle);
}

TEST_F(ResourceFileTest, FirstFreeIdFillsTheGapAndKeepsThePosition) {
    const DosHandle handle = make({{"TEXT", 0, "a"}, {"TEXT", 1, "b"}, {"TEXT", 3, "c"}});
    uint32_t moved = 0;
    ASSERT_TRUE(dos_seek(handle, 80, dos_seek_start, &moved));
    EXPECT_EQ(res_first_free_id(handle, "TEXT"), 2u);
    EXPECT_EQ(position(handle), 80u);
    EXPECT_EQ(res_first_free_id(handle, "FONT"), 0u);
    res_close(handle);
}

TEST_F(ResourceFileTest, DeleteMovesTheRestDownAndKeepsTheLength) {
    const DosHandle handle = make({{"ICON", 0, "first"}, {"ICON", 1, "second"}, {"MENU", 2, "third!"}});
    const uintmax_t before = host_size();
    ResourceEntry doomed{};
    ASSERT_TRUE(res_find(handle, "ICON", 0, &doomed));
    ASSERT_TRUE(res_delete(handle, doomed));
    EXPECT_EQ(host_size(), before);

    ResourceEntry entry{};
    EXPECT_FALSE(res_find(handle, "ICON", 0, &entry));
    ASSERT_TRUE(res_find(handle, "ICON", 1, &entry));
    EXPECT_EQ(read_data(handle, entry), "second");
    ASSERT_TRUE(res_find(handle, "MENU", 2, &entry));
    EXPECT_EQ(read_data(handle, entry), "third!");
    EXPECT_EQ(res_count(handle, "ICON") + res_count(handle, "MENU"), 2);
    EXPECT_FALSE(res_delete(handle, doomed)); // gone: nothing changes

    // The next append lands right after the last counted entry, over the tail.
    ASSERT_TRUE(res_append(handle, "FONT", 0, 3, "new"));
    EXPECT_EQ(host_size(), before);
    ASSERT_TRUE(res_find(handle, "FONT", 0, &entry));
    EXPECT_EQ(read_data(handle, entry), "new");
    res_close(handle);
}

TEST_F(ResourceFileTest, DeleteOfALargeEntryMovesEverything) {
    const std::string big(65535, 'B');
    const std::string tail(70000 % 65535 + 3000, 'T');
    const DosHandle handle = make({{"BIGG", 0, big}, {"TAIL", 0, tail}, {"LAST", 0, big}});
    ResourceEntry entry{};
    ASSERT_TRUE(res_find(handle, "BIGG", 0, &entry));
    ASSERT_TRUE(res_delete(handle, entry));
    ASSERT_TRUE(res_find(handle, "TAIL", 0, &entry));
    EXPECT_EQ(read_data(handle, entry), tail);
    ASSERT_TRUE(res_find(handle, "LAST", 0, &entry));
    EXPECT_EQ(read_data(handle, entry), big);
    res_close(handle);
}

TEST_F(ResourceFileTest, LoadAllocatesExactlyWhatItReturns) {
    const DosHandle handle = make({{"BRSH", 4, "brush"}, {"BRSH", 9, "other"}, {"EMPT", 0, ""}});
    const uint32_t free_before = dos_free_memory();
    uint16_t length = 0;
    void* data = res_load("BRSH", resource_any_id, handle, &length);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(static_cast<char*>(data), length), "brush");
    dos_free(data);
    data = res_load("BRSH", 9, handle, &length);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(static_cast<char*>(data), length), "other");
    dos_free(data);
    data = res_load("EMPT", 0, handle, &length);
    EXPECT_NE(data, nullptr);
    EXPECT_EQ(length, 0);
    dos_free(data);
    EXPECT_EQ(res_load("BRSH", 5, handle, &length), nullptr);
    EXPECT_EQ(dos_free_memory(), free_before);
    res_close(handle);
}

TEST_F(ResourceFileTest, CreateRefusesAnOverlongDescription) {
    EXPECT_TRUE(res_create(path.c_str(), std::string(64, 'd').c_str()));
    EXPECT_FALSE(res_create(path.c_str(), std::string(65, 'd').c_str()));
}

// Malformed files, written byte by byte: every lookup fails cleanly.
struct Malformed {
    const char* name;
    std::vector<unsigned char> bytes;
    bool opens;
    bool walkable; // every counted entry header is present
};

std::vector<unsigned char> header_bytes(uint16_t count) {
    std::vector<unsigned char> bytes(resource_header_size, 0);
    std::memcpy(bytes.data(), "QUILRSRC", 8);
    bytes[73] = static_cast<unsigned char>(count & 0xFF);
    bytes[74] = static_cast<unsigned char>(count >> 8);
    return bytes;
}

std::vector<unsigned char> with_entry(std::vector<unsigned char> bytes, uint16_t length,
                                      size_t data_present) {
    const unsigned char entry[10] = {'I',
                                     'C',
                                     'O',
                                     'N',
                                     0,
                                     0,
                                     0,
                                     0,
                                     static_cast<unsigned char>(length & 0xFF),
                                     static_cast<unsigned char>(length >> 8)};
    bytes.insert(bytes.end(), entry, entry + 10);
    bytes.insert(bytes.end(), data_present, 0x55);
    return bytes;
}

TEST_F(ResourceFileTest, MalformedFilesFailCleanly) {
    std::vector<unsigned char> wrong_signature = header_bytes(0);
    wrong_signature[3] = 'X';
    std::vector<unsigned char> short_header = header_bytes(0);
    short_header.resize(40);
    std::vector<unsigned char> truncated_entry = with_entry(header_bytes(2), 4, 4);
    truncated_entry.insert(truncated_entry.end(), {'T', 'E', 'X'});
    const std::vector<Malformed> cases = {
        {"wrong signature", wrong_signature, false, false},
        {"short header", short_header, false, false},
        {"empty file", {}, false, false},
        {"count beyond the entries", with_entry(header_bytes(5), 4, 4), true, false},
        {"length past the end", with_entry(header_bytes(1), 60000, 10), true, true},
        {"truncated entry header", truncated_entry, true, false},
        {"full count", header_bytes(0xFFFF), true, false},
    };
    for (const Malformed& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::ofstream file(drive.host("TEST.RES"), std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(c.bytes.data()),
                       static_cast<std::streamsize>(c.bytes.size()));
        }
        const DosHandle handle = res_open(path.c_str());
        ASSERT_EQ(handle != 0, c.opens);
        if (handle == 0) continue;
        ResourceEntry entry{};
        EXPECT_FALSE(res_find(handle, "TEXT", 0, &entry));
        EXPECT_FALSE(res_find_nth(handle, "TEXT", 0, &entry));
        EXPECT_LE(res_count(handle, "ICON"), 1);
        EXPECT_EQ(res_enumerate(
                      handle, [](const ResourceEntry&, DosHandle, uint16_t, void*) { return true; }, nullptr),
                  c.walkable);
        uint16_t length = 0;
        void* data = res_load("ICON", 0, handle, &length);
        if (data != nullptr) {
            EXPECT_LE(length, 4); // only a complete entry loads
        }
        dos_free(data);
        EXPECT_EQ(res_append(handle, "TEXT", 1, 3, "abc"), c.walkable);
        res_close(handle);
    }
}

} // namespace
