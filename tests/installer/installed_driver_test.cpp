// The installer on the real program files: the paint program then starts
// with the screen driver chosen from the driver library.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/installer/installer_fixtures.h"
#include "tests/installer/terminal_session.h"

namespace {

namespace fs = std::filesystem;

const std::string dist = KSTV_DIST_DIR;

// Width and height from a PNG file's header; false when it is no PNG.
bool png_size(const std::string& path, uint32_t* width, uint32_t* height) {
    const std::string bytes = read_host_file(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return false;
    const auto big_endian = [&](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    *width = big_endian(16);
    *height = big_endian(20);
    return true;
}

int row_holding(TerminalSession& terminal, const std::string& text) {
    for (int row = 1; row <= 25; ++row) {
        if (terminal.row(row).find(text) != std::string::npos) return row;
    }
    return 0;
}

// Disabled until the paint program's start-up loads the screen driver from
// KSTV.RES (it reports "hasn't been configured" with any driver so far).
// Enabling it also needs installer_tests to depend on kstv, kstv_res and
// kstv_driver_library.
TEST(InstalledDriverTest, DISABLED_ThePaintProgramStartsWithTheChosenHeadlessDriver) {
    for (const char* name : {"KSTV.EXE", "KSTV.RES", "KSTVDRVR.RES"}) {
        if (!fs::exists(dist + "/" + name)) GTEST_SKIP() << name << " is not built";
    }
    TempDrive drive;
    for (const char* name : {"KSTV.EXE", "KSTV.RES", "KSTVDRVR.RES"})
        fs::copy_file(dist + "/" + name, drive.host(name));

    {
        TerminalSession terminal(drive.host_dir(), KSTV_INSTALLER_PATH);
        ASSERT_TRUE(terminal.wait_for("Select an installation page")) << terminal.transcript();
        // The resource path: the folder, as drive T:.
        terminal.keys({"F1"});
        ASSERT_TRUE(terminal.wait_for("RUN TIME DEFAULTS"));
        terminal.keys({"End", "Enter"});
        ASSERT_TRUE(terminal.wait_for("_"));
        terminal.keys({"Escape"});
        ASSERT_TRUE(terminal.wait_for(std::string(48, '_')));
        terminal.type("t:\\");
        terminal.keys({"Enter"});
        ASSERT_TRUE(terminal.wait_for_row(22, "              Path to KST.RES: T:\\"))
            << terminal.screen();
        terminal.keys({"F10", "F2"});
        ASSERT_TRUE(terminal.wait_for("to use this selection")) << terminal.screen();
        const int chosen_row = row_holding(terminal, "\u2261");
        const int headless_row = row_holding(terminal, "Headless 640 x 480");
        ASSERT_GT(headless_row, chosen_row) << terminal.screen();
        for (int row = chosen_row; row < headless_row; ++row) terminal.keys({"Down"});
        terminal.keys({"Enter"});
        ASSERT_TRUE(terminal.wait_for("\u2261 Headless 640 x 480")) << terminal.screen();
        terminal.keys({"F10"});
        ASSERT_TRUE(terminal.wait_for("Select an installation page"));
        terminal.keys({"F10"});
        ASSERT_EQ(terminal.wait_for_exit(), 0) << terminal.transcript();
        ASSERT_NE(terminal.transcript().find("KSTV.EXE updated."), std::string::npos);
    }

    const std::string script = drive.host("start.txt");
    const std::string shot = drive.host("shot.png");
    std::ofstream(script) << "snap " << shot << "\n";
    const std::string command = "cd '" + drive.host_dir() + "' && KSTV_SCRIPT='" + script +
                                "' KSTV_POLL_LIMIT=50 ./KSTV.EXE > run.log 2>&1";
    std::system(command.c_str());
    uint32_t width = 0;
    uint32_t height = 0;
    ASSERT_TRUE(png_size(shot, &width, &height))
        << "the headless driver made no snapshot: " << read_host_file(drive.host("run.log"));
    EXPECT_EQ(width, 640u);
    EXPECT_EQ(height, 480u);
}

} // namespace
