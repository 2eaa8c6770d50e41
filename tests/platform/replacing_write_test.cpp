// Replacing writes: the writer fills a new temporary file in the target's
// folder; the target changes only after complete success, and no temporary
// file stays behind.
#include "platform/replacing_write.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "tests/platform/dos_temp_drive.h"
#include "tests/support/host_bytes.h"

namespace {

// What the writer saw and what it does.
struct Writer {
    bool succeed = true;
    int calls = 0;
    std::string temporary;        // the DOS path it was given
    bool temporary_empty = false; // the file existed, empty
};

bool write_new(const char* temporary, void* context) {
    auto& writer = *static_cast<Writer*>(context);
    ++writer.calls;
    writer.temporary = temporary;
    uint32_t size = 1;
    writer.temporary_empty = dos_file_size(temporary, &size) && size == 0;
    const DosHandle handle = dos_create(temporary, 0);
    uint16_t done = 0;
    const bool written = handle != 0 && dos_write(handle, "new", 3, &done) && done == 3;
    dos_close(handle);
    return written && writer.succeed;
}

class ReplacingWriteTest : public DosTempDrive {
protected:
    std::set<std::string> folder() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root_))
            names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(ReplacingWriteTest, TheWriterFillsAnUnfinishedTemporaryFileBesideTheTarget) {
    make_dir("PICS");
    make_file("PICS/PIC.PCX", "old");
    Writer writer;
    ASSERT_EQ(write_replacing("T:\\PICS\\PIC.PCX", write_new, &writer), ReplacingWrite::done);
    EXPECT_EQ(writer.temporary.rfind("T:\\PICS\\~", 0), 0u) << writer.temporary;
    EXPECT_TRUE(writer.temporary_empty);
    EXPECT_EQ(read_host_file(host("PICS/PIC.PCX")), "new");
    EXPECT_EQ(folder(), std::set<std::string>{"PICS"});
}

TEST_F(ReplacingWriteTest, EveryFailureLeavesTheTargetAndNoTemporaryFile) {
    make_file("PIC.PCX", "old");
    make_file("LOCKED.PCX", "old");
    make_dir("FOLDER.PCX");
    ASSERT_EQ(chmod(host("LOCKED.PCX").c_str(), 0444), 0);
    const std::set<std::string> before = folder();
    struct Case {
        const char* path;
        bool writer_succeeds;
        ReplacingWrite expected;
        int writer_calls;
    } cases[] = {
        {"T:\\PIC.PCX", false, ReplacingWrite::not_written, 1},
        {"T:\\LOCKED.PCX", true, ReplacingWrite::not_created, 0},
        {"T:\\FOLDER.PCX", true, ReplacingWrite::not_created, 0},
        {"T:\\NOWHERE\\PIC.PCX", true, ReplacingWrite::not_created, 0},
        {"T:\\TOO_LONG_NAME.PCX", true, ReplacingWrite::not_created, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Writer writer;
        writer.succeed = c.writer_succeeds;
        EXPECT_EQ(write_replacing(c.path, write_new, &writer), c.expected);
        EXPECT_EQ(writer.calls, c.writer_calls);
        EXPECT_EQ(folder(), before);
        EXPECT_EQ(read_host_file(host("PIC.PCX")), "old");
        EXPECT_EQ(read_host_file(host("LOCKED.PCX")), "old");
    }
}

// Names are drawn afresh for each save, so two saves never share one.
TEST_F(ReplacingWriteTest, EachSaveHasATemporaryNameOfItsOwn) {
    std::set<std::string> temporaries;
    for (int n = 0; n < 20; ++n) {
        Writer writer;
        ASSERT_EQ(write_replacing("T:\\PIC.PCX", write_new, &writer), ReplacingWrite::done);
        temporaries.insert(writer.temporary);
    }
    EXPECT_EQ(temporaries.size(), 20u);
    EXPECT_EQ(folder(), std::set<std::string>{"PIC.PCX"});
}

} // namespace
