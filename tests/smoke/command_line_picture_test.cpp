// A picture named on the command line by its host path: absolute, relative
// or in lower case, it opens as its DOS form does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/installed_program_test.h"

namespace {

constexpr char fixture[] = KSTV_SMOKE_FIXTURES "/tiny.pcx";

class CommandLinePictureTest : public InstalledProgramTest {
protected:
    // The screen once the start action has run, then Quit.
    std::string screen_after_start(const std::string& options, const std::string& settings = "") {
        const CommandOutcome outcome =
            run_script("wait 20\nsnap start.png\nkey Esc\nwait 5\nkey Alt+Q\nwait 5\nkey Enter\nwait 5\n",
                       options, settings);
        EXPECT_EQ(outcome.status, 0) << options << outcome.output << log();
        return read_host_file(drive.host("start.png"));
    }
};

TEST_F(CommandLinePictureTest, HostPathsOpenThePictureTheirDosFormOpens) {
    std::filesystem::create_directory(drive.host("my pics"));
    std::filesystem::copy_file(fixture, drive.host("my pics/cat.pcx"));
    std::filesystem::copy_file(fixture, drive.host("cat.pcx"));
    const std::string opened = screen_after_start("'T:\\MYPICS~1\\CAT.PCX' /NON");
    const std::string nothing = screen_after_start("/NON");
    ASSERT_FALSE(opened.empty());
    ASSERT_TRUE(opened != nothing) << "the DOS path opened no picture";

    const std::string quoted = std::string("'").append(drive.host("my pics/cat.pcx")) + "'";
    const std::string host_paths[] = {
        quoted + " /NON",           // absolute: a "/" word that is a file
        "/NON " + quoted,           // the same after an option
        "'./my pics/cat.pcx' /NON", // relative
        "cat.pcx /NON",             // a name in lower case
    };
    for (const std::string& options : host_paths) {
        SCOPED_TRACE(options);
        EXPECT_TRUE(screen_after_start(options) == opened) << "not the picture of the DOS path";
    }
    // A "/" word that is neither an option nor a file is ignored, and so is
    // a file named after an option, as before.
    EXPECT_TRUE(screen_after_start("/NON '" + drive.host("none/cat.pcx") + "'") == nothing);
    EXPECT_TRUE(screen_after_start("/NON cat.pcx") == nothing);
}

TEST_F(CommandLinePictureTest, AHostPathOutsideEveryDriveIsRefused) {
    TempDrive elsewhere('U');
    std::filesystem::copy_file(fixture, elsewhere.host("cat.pcx"));
    // C: is the program's folder and U: unmapped: no drive holds the file.
    const CommandOutcome outcome =
        run_script("", elsewhere.host("cat.pcx"), "KSTV_DRIVE_C=" + drive.host_dir() + " KSTV_DRIVE_U=");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.output.find(elsewhere.host("cat.pcx") + ": no DOS drive holds this file"),
              std::string::npos)
        << outcome.output;
    EXPECT_EQ(read_host_file(drive.host("log")), "") << "the display opened";
}

} // namespace
