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

// Copies the built program files into the folder and runs the installer
// there: the resource path becomes T:\ (the folder) and the named screen
// driver is copied from the driver library into KSTV.RES.
void install_screen_driver(const TempDrive& drive, const std::string& driver_name) {
    for (const char* name : {"KSTV.EXE", "KSTV.RES", "KSTVDRVR.RES"})
        fs::copy_file(dist + "/" + name, drive.host(name));

    TerminalSession terminal(drive.host_dir(), KSTV_INSTALLER_PATH);
    ASSERT_TRUE(terminal.wait_for("Select an installation page")) << terminal.transcript();
    terminal.keys({"F1"});
    ASSERT_TRUE(terminal.wait_for("RUN TIME DEFAULTS"));
    terminal.keys({"End", "Enter"});
    ASSERT_TRUE(terminal.wait_for("_"));
    terminal.keys({"Escape"});
    ASSERT_TRUE(terminal.wait_for(std::string(48, '_')));
    terminal.type("t:\\");
    terminal.keys({"Enter"});
    ASSERT_TRUE(terminal.wait_for_row(22, "              Path to KST.RES: T:\\")) << terminal.screen();
    terminal.keys({"F10", "F2"});
    ASSERT_TRUE(terminal.wait_for("to use this selection")) << terminal.screen();
    const int chosen_row = row_holding(terminal, "\u2261");
    const int wanted_row = row_holding(terminal, driver_name);
    ASSERT_NE(wanted_row, 0) << terminal.screen();
    for (int row = chosen_row; row < wanted_row; ++row) terminal.keys({"Down"});
    for (int row = wanted_row; row < chosen_row; ++row) terminal.keys({"Up"});
    terminal.keys({"Enter"});
    ASSERT_TRUE(terminal.wait_for("\u2261 " + driver_name)) << terminal.screen();
    terminal.keys({"F10"});
    ASSERT_TRUE(terminal.wait_for("Select an installation page"));
    terminal.keys({"F10"});
    ASSERT_EQ(terminal.wait_for_exit(), 0) << terminal.transcript();
    ASSERT_NE(terminal.transcript().find("KSTV.EXE updated."), std::string::npos);
}

TEST(InstalledDriverTest, ThePaintProgramStartsWithTheChosenHeadlessDriver) {
    TempDrive drive;
    ASSERT_NO_FATAL_FAILURE(install_screen_driver(drive, "Headless 640 x 480"));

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

// The SDL driver's window, at scale 1, is the screen the driver was chosen
// for; the window is measured in a virtual X display.
TEST(InstalledDriverTest, ThePaintProgramOpensTheChosenSdlScreen) {
    TempDrive drive;
    ASSERT_NO_FATAL_FAILURE(install_screen_driver(drive, "SDL 800 x 600"));

    const std::string command =
        "cd '" + drive.host_dir() +
        "' && xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '"
        "SDL_AUDIODRIVER=dummy KSTV_SCREEN_SCALE=1 ./KSTV.EXE > run.log 2>&1 & program=$!; "
        "for try in 1 2 3 4 5 6 7 8 9 10; do sleep 0.5; "
        "xwininfo -root -tree > windows.txt 2>&1; grep -q 800x600 windows.txt && break; done; "
        "kill $program'";
    std::system(command.c_str());
    const std::string windows = read_host_file(drive.host("windows.txt"));
    EXPECT_NE(windows.find(" 800x600+"), std::string::npos)
        << windows << read_host_file(drive.host("run.log"));
}

} // namespace
