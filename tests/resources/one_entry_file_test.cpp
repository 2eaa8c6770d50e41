// One-entry resource files: what is written, and which entry a reader takes
// under each pick and length rule.
#include "resources/one_entry_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include <string>
#include <vector>

#include "resources/resource_file.h"
#include "tests/support/host_bytes.h"
#include "tests/support/resource_files.h"
#include "tests/support/temp_drive.h"

namespace {

std::vector<uint8_t> filled(uint16_t length, uint8_t seed) {
    std::vector<uint8_t> data(length);
    // Wraps at 256. Buffers of different seeds differ in every byte, so a mix-up of entries cannot
    // pass unseen.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 3 + seed);
    return data;
}

class OneEntryFileTest : public ::testing::Test {
protected:
    TempDrive drive;
    // Built from drive, which therefore has to be declared before it.
    std::string path = drive.dos("ONE.RES");
};

TEST_F(OneEntryFileTest, WrittenFileHoldsTheDescriptionAndOneEntryWithIdZero) {
    const std::vector<uint8_t> data = filled(40, 1);
    ASSERT_TRUE(write_one_entry_file(path.c_str(), "Some kind", "TEST", 40, data.data()));
    const DosHandle handle = res_open(path.c_str());
    ASSERT_NE(handle, 0);
    EXPECT_EQ(res_count(handle, "TEST"), 1);
    ResourceEntry entry{};
    // Besides filling entry, this positions the file at the entry's data, which res_read then
    // reads without being given an offset.
    ASSERT_TRUE(res_find(handle, "TEST", 0, &entry));
    EXPECT_EQ(entry.length, 40);
    std::vector<uint8_t> read(40);
    ASSERT_TRUE(res_read(read.data(), handle, 40));
    EXPECT_EQ(read, data);
    EXPECT_EQ(resource_description(handle), "Some kind");
    res_close(handle);
}

// The directory does not exist, so the file cannot be created and the call must report it.
TEST_F(OneEntryFileTest, AnUnwritablePlaceFails) {
    const std::vector<uint8_t> data = filled(4, 1);
    EXPECT_FALSE(
        write_one_entry_file(drive.dos("NODIR\\ONE.RES").c_str(), "Some kind", "TEST", 4, data.data()));
}

// A save whose writes fail after the header (the process may write no file
// beyond 100 bytes) fails and leaves the old 853-byte file whole, with no
// temporary file beside it.
TEST_F(OneEntryFileTest, WritesFailingAfterTheHeaderLeaveTheOldFileWhole) {
    ASSERT_TRUE(write_one_entry_file(path.c_str(), "Some kind", "CMAP", 768, filled(768, 1).data()));
    const std::string old = read_host_file(drive.host("ONE.RES"));
    // 768 bytes are data and 85 are not, so the limit of 100 lets a save begin and then fail among
    // the data.
    ASSERT_EQ(old.size(), 853u);
    // The limit is set in a child process because it would otherwise stay on the test program and
    // break the tests after this one.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit small = {100, 100};
        // Exceeding the limit raises this signal, which by default ends the process. Ignored, it
        // lets the write return an error that the code under test must handle.
        std::signal(SIGXFSZ, SIG_IGN);
        const bool saved =
            setrlimit(RLIMIT_FSIZE, &small) == 0 &&
            write_one_entry_file(path.c_str(), "Some kind", "CMAP", 768, filled(768, 2).data());
        // Leaves without running destructors or the test framework's exit work, which belong to
        // the parent. Status 0 stands for the expected failure.
        _exit(saved ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that crashed has no normal exit and fails here as well.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not fail";
    // The new data has another seed but the same size, so contents are compared, not just the
    // length.
    EXPECT_EQ(read_host_file(drive.host("ONE.RES")), old);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(drive.host_dir()))
        names.push_back(entry.path().filename().string());
    // Listing the whole directory finds a leftover file whatever name it was given.
    EXPECT_EQ(names, std::vector<std::string>{"ONE.RES"});
}

TEST_F(OneEntryFileTest, ThePickAndTheLengthRuleChooseTheEntry) {
    const std::vector<uint8_t> a = filled(12, 1), b = filled(12, 2), longer = filled(20, 3);
    const OneEntryWanted id_zero_exact = {"TEST", 12, OneEntryPick::id_zero, OneEntryLength::exact};
    const OneEntryWanted first_at_least = {"TEST", 12, OneEntryPick::first_of_type, OneEntryLength::at_least};
    struct Case {
        const char* name;
        std::vector<MadeEntry> entries;
        const OneEntryWanted* wanted;
        const std::vector<uint8_t>* read; // the first 12 bytes of it; null: nothing
    };
    // The first two cases use the same file and differ in the rule alone, so the pick decides
    // between a and b. Lengths 11 and 20 lie on either side of the 12 wanted: 20 passes at_least
    // but not exact, and 11 fails at_least.
    const Case cases[] = {
        {"id 0 after another id", {{"TEST", 5, 12, a.data()}, {"TEST", 0, 12, b.data()}}, &id_zero_exact, &b},
        {"first of type whatever its id",
         {{"TEST", 5, 12, a.data()}, {"TEST", 0, 12, b.data()}},
         &first_at_least,
         &a},
        {"no id 0", {{"TEST", 1, 12, a.data()}}, &id_zero_exact, nullptr},
        {"another type only", {{"OTHR", 0, 12, a.data()}}, &first_at_least, nullptr},
        {"longer is not exact", {{"TEST", 0, 20, longer.data()}}, &id_zero_exact, nullptr},
        {"longer is at least", {{"TEST", 0, 20, longer.data()}}, &first_at_least, &longer},
        {"shorter is not at least", {{"TEST", 0, 11, a.data()}}, &first_at_least, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(make_resource_file(path.c_str(), "Some kind", c.entries));
        // A fill that none of the wanted data matches, so a read that reports success without
        // storing anything is caught.
        std::vector<uint8_t> into(12, 0xEE);
        EXPECT_EQ(read_one_entry_file(path.c_str(), *c.wanted, into.data()), c.read != nullptr);
        if (c.read != nullptr) {
            // From the 20-byte entry just the first 12 bytes arrive, as many as the caller asked
            // for and has room for.
            EXPECT_EQ(into, std::vector<uint8_t>(c.read->begin(), c.read->begin() + 12));
        }
    }
    std::vector<uint8_t> into(12);
    // A file that does not exist gives the same plain false as one without a fitting entry.
    EXPECT_FALSE(read_one_entry_file(drive.dos("NONE.RES").c_str(), first_at_least, into.data()));
}

} // namespace
