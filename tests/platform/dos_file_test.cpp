#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_file.h"
#include "platform/dos_timestamp.h"
#include "tests/platform/dos_temp_drive.h"
#include "tests/support/host_bytes.h"
#include "tests/support/unprivileged_user.h"

namespace {

class DosFile : public DosTempDrive {
protected:
    // A new file holding "0123456789", left open for reading and writing.
    DosHandle ten_byte_file(const char* path = "T:\\DATA.BIN") {
        const DosHandle handle = dos_create(path, 0);
        uint16_t done = 0;
        EXPECT_NE(handle, 0);
        EXPECT_TRUE(dos_write(handle, "0123456789", 10, &done));
        EXPECT_EQ(done, 10);
        return handle;
    }

    static uint32_t seek(DosHandle handle, int32_t distance, DosSeekOrigin origin) {
        uint32_t position = 0xDEADBEEF;
        return dos_seek(handle, distance, origin, &position) ? position : 0xFFFFFFFF;
    }
};

TEST_F(DosFile, ReadsStopShortAtTheEnd) {
    const DosHandle handle = ten_byte_file();
    ASSERT_EQ(seek(handle, 0, dos_seek_start), 0U);
    char buffer[16] = {};
    uint16_t done = 0;
    ASSERT_TRUE(dos_read(handle, buffer, sizeof buffer, &done));
    EXPECT_EQ(done, 10);
    EXPECT_EQ(std::string(buffer, done), "0123456789");
    ASSERT_TRUE(dos_read(handle, buffer, sizeof buffer, &done));
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(dos_close(handle));
}

TEST_F(DosFile, SeeksFromEachOrigin) {
    const DosHandle handle = ten_byte_file();
    EXPECT_EQ(seek(handle, 0, dos_seek_current), 10U);
    EXPECT_EQ(seek(handle, 4, dos_seek_start), 4U);
    EXPECT_EQ(seek(handle, 2, dos_seek_current), 6U);
    EXPECT_EQ(seek(handle, -3, dos_seek_end), 7U);
    EXPECT_EQ(seek(handle, 5, dos_seek_end), 15U);
    EXPECT_EQ(seek(handle, -11, dos_seek_end), 0xFFFFFFFFU) << "before the start";
    EXPECT_EQ(seek(handle, 0, dos_seek_current), 15U) << "a refused seek leaves the position";
    ASSERT_EQ(seek(handle, 7, dos_seek_start), 7U);
    char byte = 0;
    uint16_t done = 0;
    ASSERT_TRUE(dos_read(handle, &byte, 1, &done));
    EXPECT_EQ(byte, '7');
    dos_close(handle);
}

TEST_F(DosFile, ZeroLengthWriteTruncatesAtThePosition) {
    const DosHandle handle = ten_byte_file();
    ASSERT_EQ(seek(handle, 4, dos_seek_start), 4U);
    uint16_t done = 99;
    ASSERT_TRUE(dos_write(handle, "", 0, &done));
    EXPECT_EQ(done, 0);
    EXPECT_EQ(seek(handle, 0, dos_seek_end), 4U);
    dos_close(handle);
    uint32_t size = 0;
    ASSERT_TRUE(dos_file_size("T:\\DATA.BIN", &size));
    EXPECT_EQ(size, 4U);
    EXPECT_EQ(std::filesystem::file_size(host("DATA.BIN")), 4U);
}

TEST_F(DosFile, PositionsStayWithinThirtyTwoBits) {
    make_file("BIG.BIN");
    std::filesystem::resize_file(host("BIG.BIN"), (uint64_t{1} << 32) + 10); // sparse
    uint32_t size = 0;
    ASSERT_TRUE(dos_file_size("T:\\BIG.BIN", &size));
    EXPECT_EQ(size, UINT32_MAX);
    const DosHandle handle = dos_open("T:\\BIG.BIN", dos_read_only);
    ASSERT_NE(handle, 0);
    EXPECT_EQ(seek(handle, 0, dos_seek_end), 0xFFFFFFFFU) << "refused, not wrapped";
    EXPECT_EQ(seek(handle, -12, dos_seek_end), UINT32_MAX - 1);
    dos_close(handle);
}

TEST_F(DosFile, AccessModesLimitReadsAndWrites) {
    dos_close(ten_byte_file());
    char byte = 0;
    uint16_t done = 0;
    const DosHandle reader = dos_open("T:\\DATA.BIN", dos_read_only);
    ASSERT_NE(reader, 0);
    EXPECT_FALSE(dos_write(reader, "x", 1, &done));
    EXPECT_TRUE(dos_read(reader, &byte, 1, &done));
    dos_close(reader);
    const DosHandle writer = dos_open("T:\\DATA.BIN", dos_write_only);
    ASSERT_NE(writer, 0);
    EXPECT_FALSE(dos_read(writer, &byte, 1, &done));
    EXPECT_TRUE(dos_write(writer, "x", 1, &done));
    dos_close(writer);
    EXPECT_EQ(dos_open("T:\\DATA.BIN", static_cast<DosAccess>(3)), 0);
    EXPECT_EQ(dos_open("T:\\MISSING.BIN", dos_read_only), 0);
}

TEST_F(DosFile, CreateUsesTheExistingCaseAndRefusesLongNames) {
    make_file("data.bin", "old contents");
    make_dir("FOLDER");
    const DosHandle handle = dos_create("T:\\DATA.BIN", 0);
    ASSERT_NE(handle, 0);
    dos_close(handle);
    EXPECT_EQ(std::filesystem::file_size(host("data.bin")), 0U);
    EXPECT_FALSE(std::filesystem::exists(host("DATA.BIN")));
    EXPECT_EQ(dos_create("T:\\LONGFILENAME.BIN", 0), 0);
    EXPECT_EQ(dos_create("T:\\FOLDER", 0), 0);
    EXPECT_EQ(dos_open("T:\\FOLDER", dos_read_only), 0);
    EXPECT_FALSE(std::filesystem::exists(host("LONGFILENAME.BIN")));
    EXPECT_FALSE(std::filesystem::exists(host("LONGFILE.BIN")));
}

// A file whose mode has no write bits is read-only for every user, root
// included: it is neither truncated, nor opened for writing, nor replaced.
TEST_F(DosFile, AReadOnlyFileIsNotWrittenOrReplaced) {
    make_file("OLD.PCX", "old");
    make_file("NEW.PCX", "new");
    ASSERT_EQ(chmod(host("OLD.PCX").c_str(), 0444), 0);
    EXPECT_FALSE(dos_may_replace("T:\\OLD.PCX"));
    EXPECT_FALSE(dos_replace("T:\\NEW.PCX", "T:\\OLD.PCX"));
    EXPECT_EQ(dos_create("T:\\OLD.PCX", 0), 0);
    EXPECT_EQ(dos_open("T:\\OLD.PCX", dos_read_write), 0);
    EXPECT_EQ(dos_open("T:\\OLD.PCX", dos_write_only), 0);
    const DosHandle reader = dos_open("T:\\OLD.PCX", dos_read_only);
    EXPECT_NE(reader, 0);
    dos_close(reader);
    EXPECT_EQ(read_host_file(host("OLD.PCX")), "old");
    EXPECT_EQ(read_host_file(host("NEW.PCX")), "new");
    struct stat status {};
    ASSERT_EQ(stat(host("OLD.PCX").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0444u);
    EXPECT_TRUE(dos_may_replace("T:\\NEW.PCX"));
    EXPECT_TRUE(dos_may_replace("T:\\ABSENT.PCX"));
}

// Another user's file that this user may not write stays as it was, though
// the folder lets anyone rename over it.
TEST_F(DosFile, AFileOfAnotherUserIsNotReplaced) {
    if (!running_as_root()) GTEST_SKIP() << "needs root to own the file for another user";
    open_folder_to_all(root_);
    make_file("OLD.PCX", "old");
    ASSERT_EQ(chmod(host("OLD.PCX").c_str(), 0644), 0);
    const bool refused = in_unprivileged_child(
        [](void*) {
            const DosHandle handle = dos_create("T:\\NEW.PCX", 0);
            return handle != 0 && dos_close(handle) && !dos_may_replace("T:\\OLD.PCX") &&
                   !dos_replace("T:\\NEW.PCX", "T:\\OLD.PCX") && dos_create("T:\\OLD.PCX", 0) == 0 &&
                   dos_open("T:\\OLD.PCX", dos_read_write) == 0;
        },
        nullptr);
    EXPECT_TRUE(refused);
    EXPECT_EQ(read_host_file(host("OLD.PCX")), "old");
    EXPECT_TRUE(std::filesystem::exists(host("NEW.PCX")));
}

TEST_F(DosFile, DeleteExistsAndSize) {
    dos_close(ten_byte_file("T:\\GONE.TXT"));
    make_dir("DIR");
    EXPECT_TRUE(dos_file_exists("t:\\gone.txt"));
    EXPECT_FALSE(dos_file_exists("T:\\DIR"));
    uint32_t size = 0;
    EXPECT_TRUE(dos_file_size("T:\\GONE.TXT", &size));
    EXPECT_EQ(size, 10U);
    EXPECT_FALSE(dos_delete("T:\\DIR"));
    EXPECT_TRUE(dos_delete("T:\\GONE.TXT"));
    EXPECT_FALSE(dos_file_exists("T:\\GONE.TXT"));
    EXPECT_FALSE(dos_file_size("T:\\GONE.TXT", &size));
    EXPECT_FALSE(dos_delete("T:\\GONE.TXT"));
    EXPECT_TRUE(std::filesystem::exists(host("DIR")));
}

TEST_F(DosFile, DateAndTimeOfAnOpenFile) {
    const DosHandle handle = ten_byte_file();
    set_modified("DATA.BIN", 700000000);
    uint16_t date = 0;
    uint16_t time = 0;
    uint16_t expected_date = 0;
    uint16_t expected_time = 0;
    dos_pack_time(700000000, &expected_date, &expected_time);
    ASSERT_TRUE(dos_file_time(handle, &date, &time));
    EXPECT_EQ(date, expected_date);
    EXPECT_EQ(time, expected_time);
    dos_close(handle);
}

TEST_F(DosFile, RegisteredDevicesOpenByNameAnywhere) {
    uint16_t info = 0xFFFF;
    const DosHandle file = ten_byte_file();
    ASSERT_TRUE(dos_device_info(file, &info));
    EXPECT_EQ(info, 0);
    dos_close(file);

    dos_register_device("EMMXXXX0");
    for (const char* path : {"EMMXXXX0", "emmxxxx0", "T:\\EMMXXXX0", "C:\\DEV\\EMMXXXX0"}) {
        const DosHandle device = dos_open(path, dos_read_only);
        ASSERT_NE(device, 0) << path;
        ASSERT_TRUE(dos_device_info(device, &info));
        EXPECT_EQ(info & dos_device_is_char, dos_device_is_char) << path;
        EXPECT_TRUE(dos_close(device));
    }
    EXPECT_FALSE(dos_delete("T:\\EMMXXXX0"));
    dos_unregister_device("EMMXXXX0");
    EXPECT_EQ(dos_open("T:\\EMMXXXX0", dos_read_only), 0);
}

TEST_F(DosFile, HandleTableIsBounded) {
    dos_close(ten_byte_file());
    std::vector<DosHandle> open_handles;
    for (DosHandle handle = dos_open("T:\\DATA.BIN", dos_read_only); handle != 0;
         handle = dos_open("T:\\DATA.BIN", dos_read_only))
        open_handles.push_back(handle);
    EXPECT_EQ(open_handles.size(), 255U);
    ASSERT_FALSE(open_handles.empty());
    ASSERT_TRUE(dos_close(open_handles.back()));
    const DosHandle again = dos_open("T:\\DATA.BIN", dos_read_only);
    EXPECT_EQ(again, open_handles.back()) << "a closed handle is reused";
    open_handles.back() = again;
    for (const DosHandle handle : open_handles) EXPECT_TRUE(dos_close(handle));
}

TEST_F(DosFile, ClosedAndInvalidHandlesFail) {
    const DosHandle handle = ten_byte_file();
    ASSERT_TRUE(dos_close(handle));
    char byte = 0;
    uint16_t done = 0;
    uint32_t position = 0;
    uint16_t info = 0;
    EXPECT_FALSE(dos_close(handle));
    EXPECT_FALSE(dos_read(handle, &byte, 1, &done));
    EXPECT_FALSE(dos_write(handle, &byte, 1, &done));
    EXPECT_FALSE(dos_seek(handle, 0, dos_seek_start, &position));
    EXPECT_FALSE(dos_device_info(0, &info));
    EXPECT_FALSE(dos_close(256));
}

} // namespace
