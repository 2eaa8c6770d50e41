// Files the user may not write: an installation owned by another user (or
// without write permission, which binds root too) starts and converts, and
// a conversion onto a read-only picture is refused and leaves it as it was.
// Tests run as root (as in CI) use "nobody" for another user.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/support/installed_program_test.h"
#include "tests/support/unprivileged_user.h"

namespace {

// Whose the run is and what mode the files it may not write have.
struct Reader {
    const char* what;
    bool unprivileged; // run as another user than the files' owner
    mode_t mode;
};

const Reader readers[] = {
    {"another user's files", true, 0644},
    {"files without write permission", false, 0444},
};

class ReadOnlyFilesTest : public InstalledProgramTest {
protected:
    void SetUp() override {
        InstalledProgramTest::SetUp();
        open_folder_to_all(drive.host_dir());
        std::filesystem::copy_file(std::string(KSTV_SOURCE_DIR) + "/tests/fuzz/seeds/pcx/p1.pcx",
                                   drive.host("IN.PCX"));
    }
    static bool skipped(const Reader& reader) { return reader.unprivileged && !running_as_root(); }
    static std::string prefix(const Reader& reader) {
        return reader.unprivileged ? unprivileged_prefix() : "";
    }
    CommandOutcome convert(const Reader& reader, const std::string& arguments) {
        return run_command("cd " + drive.host_dir() + " && " + prefix(reader) + KSTV_CONVERTER_PATH +
                           " -r KSTV.RES " + arguments);
    }
    mode_t mode_of(const char* name) {
        struct stat status {};
        return stat(drive.host(name).c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }
};

TEST_F(ReadOnlyFilesTest, AnInstallationTheUserMayNotWriteStartsAndConverts) {
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.what);
        if (skipped(reader)) continue;
        ASSERT_EQ(::chmod(drive.host("KSTV.RES").c_str(), reader.mode), 0);
        const std::string resources = read_host_file(drive.host("KSTV.RES"));
        // The About box (its picture read from the open resource file), then Quit.
        const CommandOutcome run = run_script(
            "click 20 4\nwait 2\nclick 40 55\nwait 2\nsnap about.png\n"
            "click 380 229\nwait 2\nkey Alt+Q\nwait 5\nkey Enter\nwait 5\n",
            "", prefix(reader));
        EXPECT_EQ(run.status, 0) << run.output << log();
        EXPECT_NE(run.output.find("Kestrane 256 version"), std::string::npos) << run.output;
        EXPECT_TRUE(std::filesystem::exists(drive.host("about.png")));
        const CommandOutcome described = convert(reader, "-i IN.PCX");
        EXPECT_EQ(described.status, 0) << described.output;
        EXPECT_EQ(read_host_file(drive.host("KSTV.RES")), resources);
        std::filesystem::remove(drive.host("about.png"));
        std::filesystem::remove(drive.host("log"));
    }
}

TEST_F(ReadOnlyFilesTest, AConversionOntoAReadOnlyPictureIsACreateError) {
    const Reader cases[] = {
        {"read-only for its owner", false, 0444},
        {"read-only for another user", true, 0444},
        {"another user's writable picture", true, 0644},
    };
    for (const Reader& reader : cases) {
        SCOPED_TRACE(reader.what);
        if (skipped(reader)) continue;
        ASSERT_TRUE(write_host_bytes(drive.host("OUT.PCX"), {'o', 'l', 'd'}));
        ASSERT_EQ(::chmod(drive.host("OUT.PCX").c_str(), reader.mode), 0);
        const CommandOutcome outcome = convert(reader, "IN.PCX OUT.PCX");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_NE(outcome.output.find("Error creating file"), std::string::npos) << outcome.output;
        EXPECT_EQ(read_host_file(drive.host("OUT.PCX")), "old");
        EXPECT_EQ(mode_of("OUT.PCX"), reader.mode);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(drive.host_dir()))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names.size(), 4u) << "a temporary file was left"; // KSTV.EXE, KSTV.RES, IN, OUT
        std::filesystem::remove(drive.host("OUT.PCX"));
    }
}

} // namespace
