// Palette files: writing, reading any resource file's first "CMAP" entry,
// and the load and save commands through a stand-in file selector.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "imageops/palette_file.h"
#include "commands/palette_file_commands.h"
#include "platform/dos_file.h"
#include "resources/config_block.h"
#include "resources/resource_file.h"
#include "tests/paint/dialog_script.h"
#include "tests/paint/paint_screen.h"
#include "tests/support/host_bytes.h"
#include "tests/support/resource_files.h"
#include "tests/support/temp_drive.h"

namespace {

// Byte i is i * 7 + seed, kept to eight bits: seed 3 gives 3, 10, 17 and so on, and byte 37 is
// 262, stored as 6. Palettes of two different seeds differ in each byte, so a comparison tells
// which entry was read.
std::vector<uint8_t> numbered_palette(uint8_t seed) {
    std::vector<uint8_t> palette(palette_bytes);
    for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i * 7 + seed);
    return palette;
}

class PaletteFileTest : public PaintScreen {
protected:
    TempDrive drive;
    // Must stay below drive: members are initialised in the order of declaration, and this one
    // already calls drive.
    std::string path = drive.dos("COLOURS.CMP");

    struct Entry {
        const char* type;
        uint32_t id;
        uint16_t length;
        uint8_t seed;
    };

    // A resource file holding the entries in order, each filled from its seed.
    void make_file(const char* description, std::initializer_list<Entry> entries) {
        // The bytes of the entries. This vector is finished before any pointer into it is taken
        // and lives until the file has been made.
        std::vector<std::vector<uint8_t>> data;
        for (const Entry& e : entries) {
            data.push_back(numbered_palette(e.seed));
            // Cuts or extends the 768 bytes to the wanted length. An entry of 900 bytes gets the
            // whole palette and then 132 bytes equal to its seed.
            data.back().resize(e.length, e.seed);
        }
        std::vector<MadeEntry> made;
        // made.size() is read before the push, so it is the index of the entry being added: 0 for
        // the first, 1 for the second.
        for (const Entry& e : entries) made.push_back({e.type, e.id, e.length, data[made.size()].data()});
        // A failed ASSERT leaves only make_file, and the calling test goes on.
        ASSERT_TRUE(make_resource_file(path.c_str(), description, made));
    }
};

TEST_F(PaletteFileTest, WrittenPaletteReadsBackAsOneEntryWithItsDescription) {
    const std::vector<uint8_t> saved = numbered_palette(3);
    ASSERT_TRUE(write_palette_file(path.c_str(), saved.data()));
    // Starts as zeros, which differ from the saved palette, so a read that reports success without
    // filling the buffer is noticed.
    std::vector<uint8_t> loaded(palette_bytes, 0);
    ASSERT_TRUE(read_palette_file(path.c_str(), loaded.data()));
    EXPECT_EQ(loaded, saved);

    const DosHandle handle = res_open(path.c_str());
    ASSERT_NE(handle, 0);
    EXPECT_EQ(res_count(handle, "CMAP"), 1);
    ResourceEntry entry{};
    ASSERT_TRUE(res_find(handle, "CMAP", 0, &entry));
    EXPECT_EQ(entry.length, palette_bytes);
    EXPECT_EQ(resource_description(handle), "16/256 colour palette");
    res_close(handle);
}

TEST_F(PaletteFileTest, TheFirstCmapEntryOfAnyResourceFileIsRead) {
    // The seed is compared only when loads is true; the other cases put 0 there.
    struct Case {
        const char* name;
        std::initializer_list<Entry> entries;
        bool loads;
        uint8_t seed; // of the palette read when it loads
    };
    const Case cases[] = {
        {"first in file order, whatever the ids", {{"CMAP", 5, 768, 1}, {"CMAP", 0, 768, 2}}, true, 1},
        {"another kind of file", {{"BRSH", 0, 288, 9}, {"CMAP", 7, 768, 4}}, true, 4},
        {"longer entry: its first 768 bytes", {{"CMAP", 0, 900, 6}}, true, 6},
        {"short entry", {{"CMAP", 0, 767, 6}}, false, 0},
        {"no palette", {{"BRSH", 0, 288, 9}}, false, 0},
        {"a short first entry is not passed over", {{"CMAP", 0, 10, 1}, {"CMAP", 1, 768, 2}}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one path, so each file has to replace the one before it. An entry left
        // over from an earlier case could be found first.
        make_file("Something else", c.entries);
        std::vector<uint8_t> palette(palette_bytes, 0xAB);
        EXPECT_EQ(read_palette_file(path.c_str(), palette.data()), c.loads);
        // A refused read must leave the caller's buffer alone, down to the last 0xAB. For the
        // entry of 900 bytes the comparison covers the first 768.
        EXPECT_EQ(palette, c.loads ? numbered_palette(c.seed) : std::vector<uint8_t>(palette_bytes, 0xAB));
    }
}

TEST_F(PaletteFileTest, NotAResourceFileOrMissingLeavesThePalette) {
    // 900 bytes are more than a palette needs, so the refusal has to come from the contents and
    // not from the length.
    write_host_bytes(drive.host("COLOURS.CMP"), std::vector<uint8_t>(900, 'x'));
    std::vector<uint8_t> palette(palette_bytes, 0xAB);
    EXPECT_FALSE(read_palette_file(path.c_str(), palette.data()));
    EXPECT_FALSE(read_palette_file(drive.dos("NONE.CMP").c_str(), palette.data()));
    EXPECT_EQ(palette, std::vector<uint8_t>(palette_bytes, 0xAB));
}

// The commands with a selector that answers from the test.
class PaletteCommandTest : public PaletteFileTest {
protected:
    // Static because select is handed over as a plain function pointer and has no fixture object
    // to look in. The value therefore outlasts a test, and SetUp clears it.
    static inline std::string answer;    // the path chosen; empty: cancelled
    static inline std::string directory; // what the selector was shown
    static inline std::string pattern;
    // The commands get the address and size of this buffer and write the new folder into it, so it
    // must be a writable array and not a literal.
    char support[32] = "T:\\";

    // Records what it was shown, then answers. The size test counts the terminating zero: with a
    // buffer of 32 bytes a path of 31 characters fits and one of 32 counts as cancelled, with
    // chosen untouched.
    static bool select(const char* dir, const char* pat, char* chosen, size_t size) {
        directory = dir;
        pattern = pat;
        if (answer.empty() || answer.size() + 1 > size) return false;
        std::memcpy(chosen, answer.c_str(), answer.size() + 1);
        return true;
    }

    void SetUp() override {
        PaletteFileTest::SetUp();
        // The tests that write successfully use this folder, and it has to exist before they do.
        ASSERT_TRUE(std::filesystem::create_directory(drive.host("PALS")));
        palette_file_hooks = {support, sizeof support, select};
        // Just the three letters are copied, without a terminating zero. They come back in the
        // selector's pattern as "*.CMP".
        std::memcpy(config_block.palette_ext, "CMP", 3);
        answer.clear();
    }
    void TearDown() override {
        // The hooks point into this fixture's support buffer, so they are emptied before the
        // object is destroyed.
        palette_file_hooks = {};
        PaletteFileTest::TearDown();
    }
};

TEST_F(PaletteCommandTest, SavingUnderAnotherExtensionWritesThePaletteExtension) {
    answer = drive.dos("PALS\\MYPAL.TXT");
    const std::vector<uint8_t> palette = numbered_palette(5);
    ASSERT_TRUE(save_palette(palette.data()));
    EXPECT_EQ(directory, "T:\\");
    EXPECT_EQ(pattern, "*.CMP");
    // The typed name itself must not appear: MYPAL.TXT is written as MYPAL.CMP, not in addition to
    // it.
    EXPECT_FALSE(dos_file_exists(answer.c_str()));
    std::vector<uint8_t> loaded(palette_bytes, 0);
    ASSERT_TRUE(read_palette_file(drive.dos("PALS\\MYPAL.CMP").c_str(), loaded.data()));
    EXPECT_EQ(loaded, palette);
    // The chosen file's folder is the support folder from now on.
    EXPECT_STREQ(support, drive.dos("PALS\\").c_str());
}

TEST_F(PaletteCommandTest, OverwritingAsksAndCancelKeepsTheFile) {
    answer = drive.dos("PALS\\OLD.CMP");
    const std::vector<uint8_t> old_palette = numbered_palette(1);
    ASSERT_TRUE(write_palette_file(answer.c_str(), old_palette.data()));
    const std::vector<uint8_t> palette = numbered_palette(2);
    // Escape has to come first. Its pass expects the old palette in the file, and the Enter pass
    // replaces that palette.
    for (const uint16_t key : {key_word_escape, key_word_enter}) {
        DialogScript script;
        script.idle().key(key);
        script_mouse(script.frames());
        EXPECT_EQ(save_palette(palette.data()), key == key_word_enter);
        std::vector<uint8_t> loaded(palette_bytes, 0);
        ASSERT_TRUE(read_palette_file(answer.c_str(), loaded.data()));
        EXPECT_EQ(loaded, key == key_word_enter ? palette : old_palette);
    }
}

TEST_F(PaletteCommandTest, LoadingReadsTheChosenFileAndCancelReadsNothing) {
    std::vector<uint8_t> palette(palette_bytes, 0xAB);
    // SetUp left the answer empty, so the selector reports a cancel to both commands.
    EXPECT_FALSE(load_palette(palette.data()));
    EXPECT_FALSE(save_palette(palette.data()));
    EXPECT_EQ(beeps(), 0); // cancelling is silent
    EXPECT_STREQ(support, "T:\\");

    answer = drive.dos("PALS\\GOOD.CMP");
    ASSERT_TRUE(write_palette_file(answer.c_str(), numbered_palette(9).data()));
    ASSERT_TRUE(load_palette(palette.data()));
    EXPECT_EQ(palette, numbered_palette(9));
    EXPECT_STREQ(support, drive.dos("PALS\\").c_str());
}

TEST_F(PaletteCommandTest, AFailedWriteIsReported) {
    // SetUp creates PALS but not NOWHERE, so the path can be chosen but the file cannot be
    // created.
    answer = drive.dos("NOWHERE\\MYPAL.CMP");
    const std::vector<uint8_t> palette = numbered_palette(5);
    clear(7);
    const std::vector<uint8_t> before = screen_copy();
    DialogScript script;
    // The snapshot is taken before Enter closes the box, so it holds the screen with the box on
    // it.
    script.idle().snap().key(key_word_enter);
    script_mouse(script.frames());
    EXPECT_FALSE(save_palette(palette.data()));
    EXPECT_FALSE(dos_file_exists(answer.c_str()));
    // The error box was up and its "Ok" (Enter) took it away again.
    ASSERT_EQ(screen_snaps().size(), 1u);
    EXPECT_NE(screen_snaps()[0], before);
    EXPECT_EQ(screen_copy(), before);
}

} // namespace
