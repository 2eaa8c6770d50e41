#include "resources/config_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "resources/config_file.h"
#include "tests/support/host_bytes.h"
#include "tests/support/temp_drive.h"

namespace {

TEST(ConfigBlock, ShipsWithItsDefaults) {
    ConfigBlock shipped = config_block;
    EXPECT_EQ(std::memcmp(shipped.tag, "KSTv", 4), 0);
    EXPECT_EQ(shipped.version_major, 2);
    EXPECT_EQ(shipped.version_minor, 0);
    EXPECT_EQ(shipped.version_letter, 100);
    EXPECT_EQ(shipped.printer_port, 0);
    EXPECT_EQ(shipped.reserved_12, 0xFFFF);
    EXPECT_EQ(shipped.image_memory, 2);
    EXPECT_EQ(shipped.default_printer, 8);
    EXPECT_EQ(shipped.small_airbrush, 6);
    EXPECT_EQ(shipped.large_airbrush, 12);
    EXPECT_EQ(shipped.new_width, 640);
    EXPECT_EQ(shipped.new_depth, 480);
    EXPECT_EQ(shipped.macbinary_flags | shipped.iff_flags | shipped.tiff_flags | shipped.gif_flags, 0);
    EXPECT_EQ(shipped.dos_reserve_kb, 12);
    EXPECT_EQ(shipped.full_screen, 0);
    EXPECT_EQ(shipped.startup_function, 0);
    EXPECT_EQ(shipped.menu_type, 2);
    EXPECT_EQ(shipped.processor, 386);
    EXPECT_EQ(shipped.sort_palette, 0xFFFF);
    EXPECT_STREQ(shipped.save_screen_type, "PCX");
    EXPECT_STREQ(shipped.default_file_type, "PCX");
    EXPECT_STREQ(shipped.palette_ext, "CMP");
    EXPECT_STREQ(shipped.brush_ext, "BRS");
    EXPECT_STREQ(shipped.drive_map, "ABCDEFGHIJ");
    EXPECT_STREQ(shipped.resource_path, "C:\\KST\\");
    for (uint8_t byte : shipped.reserved_170) EXPECT_EQ(byte, 0);
}

class ConfigFileTest : public ::testing::Test {
protected:
    TempDrive drive;

    void write(const std::string& bytes) {
        std::ofstream file(drive.host("KSTV.EXE"), std::ios::binary | std::ios::trunc);
        file << bytes;
    }
    std::string read() { return read_host_file(drive.host("KSTV.EXE")); }
    ConfigLocate locate(uint32_t* offset, ConfigBlock* block) {
        const DosHandle file = dos_open(drive.dos("KSTV.EXE").c_str(), dos_read_write);
        EXPECT_NE(file, 0);
        const ConfigLocate result = config_file_locate(file, offset, block);
        dos_close(file);
        return result;
    }
    static std::string block_bytes(const ConfigBlock& block) {
        return std::string(reinterpret_cast<const char*>(&block), sizeof block);
    }
};

TEST_F(ConfigFileTest, FindsTheBlockOfThisVersionPastAStrayTag) {
    ConfigBlock block = config_block;
    block.reserved_12 = 0x1234;
    const std::string before = std::string(1000, 'x') + "KSTv\x02";
    write(before + block_bytes(block) + std::string(300, 'y'));
    uint32_t offset = 0;
    ConfigBlock found{};
    ASSERT_EQ(locate(&offset, &found), ConfigLocate::found);
    EXPECT_EQ(offset, before.size());
    EXPECT_EQ(found.reserved_12, 0x1234);
}

TEST_F(ConfigFileTest, RefusesAFileWithoutTheRightBlock) {
    ConfigBlock other_version = config_block;
    other_version.version_letter = 101;
    struct Case {
        const char* name;
        std::string bytes;
        ConfigLocate expected;
    };
    const Case cases[] = {
        {"no tag", std::string(5000, 'z'), ConfigLocate::no_block},
        {"too short", "KSTv", ConfigLocate::no_block},
        {"other version", std::string(10, 'a') + block_bytes(other_version), ConfigLocate::wrong_version},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.bytes);
        uint32_t offset = 0;
        ConfigBlock found{};
        EXPECT_EQ(locate(&offset, &found), c.expected);
        EXPECT_EQ(read(), c.bytes);
    }
}

TEST_F(ConfigFileTest, WriteBackChangesOnlyTheBlock) {
    ConfigBlock block = config_block;
    block.reserved_12 = 0xBEEF;
    const std::string head(777, 'h');
    const std::string tail(555, 't');
    write(head + block_bytes(block) + tail);
    uint32_t offset = 0;
    ConfigBlock found{};
    ASSERT_EQ(locate(&offset, &found), ConfigLocate::found);
    found.new_width = 800;
    const DosHandle file = dos_open(drive.dos("KSTV.EXE").c_str(), dos_read_write);
    ASSERT_TRUE(config_file_write(file, offset, found));
    dos_close(file);
    block.new_width = 800;
    EXPECT_EQ(read(), head + block_bytes(block) + tail);
}

TEST(BuiltProgram, HoldsOneBlockPointingAtItsOwnFolder) {
    const std::string bytes = read_host_file(KSTV_PROGRAM_PATH);
    const std::string signature = std::string("KSTv\x02\x00\x00\x00\x64\x00", 10);
    const size_t first = bytes.find(signature);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(bytes.find(signature, first + 1), std::string::npos);
    ConfigBlock block{};
    std::memcpy(&block, bytes.data() + first, sizeof block);
    const std::string path = block.resource_path;
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), '\\');
    EXPECT_TRUE(path.ends_with("\\DIST\\") || path == "K:\\") << path;
}

} // namespace
