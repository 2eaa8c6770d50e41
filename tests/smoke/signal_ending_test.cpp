// SIGTERM and SIGHUP end the program without the Quit question: unsaved
// changes go to a recovery copy that the next start names, and a save that
// the signal stops leaves no temporary file.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "tests/support/installed_program_test.h"
#include "tests/support/session_scripts.h"

namespace {

constexpr char fixture[] = KSTV_SMOKE_FIXTURES "/tiny.pcx";

class SignalEndingTest : public InstalledProgramTest {
protected:
    // The names in the program's folder besides the program, its resource
    // file, the script and the log.
    std::set<std::string> files_made() {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(drive.host_dir()))
            names.insert(entry.path().filename().string());
        for (const char* own : {"KSTV.EXE", "KSTV.RES", "script", "log"}) names.erase(own);
        return names;
    }

    // The picture file as the converter reads it into a BMP.
    std::string as_bmp(const std::string& name) {
        const CommandOutcome converted =
            run_command("cd " + drive.host_dir() + " && " + KSTV_CONVERTER_PATH + " '" + name + "' COPY.BMP");
        EXPECT_EQ(converted.status, 0) << converted.output;
        return read_host_file(drive.host("COPY.BMP"));
    }
};

TEST_F(SignalEndingTest, UnsavedChangesGoToARecoveryCopyThatTheNextStartNames) {
    for (const char* signal : {"TERM", "HUP"}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove(drive.host("~UNTITLD.PCX"));
        const CommandOutcome ended =
            run_script(new_picture_with_a_line + "signal " + signal + "\nwait 5\n", "/NEW");
        const int number = std::string(signal) == "TERM" ? SIGTERM : SIGHUP;
        EXPECT_EQ(ended.status, 128 + number) << ended.output << log();
        const std::string copy = drive.host("~UNTITLD.PCX");
        EXPECT_NE(ended.output.find("unsaved changes written to " + copy), std::string::npos) << ended.output;
        ASSERT_TRUE(std::filesystem::exists(copy)) << ended.output;
        EXPECT_EQ(ended.output.find("Do you want"), std::string::npos);

        const CommandOutcome next = run_script("wait 5\nkey Alt+Q\nwait 5\nkey Enter\nwait 5\n", "/NON");
        EXPECT_EQ(next.status, 0) << next.output << log();
        EXPECT_NE(next.output.find("recovery copy of unsaved changes: " + copy), std::string::npos)
            << next.output;
    }
    // The copy holds the line: the same session saved on Quit gives the same pixels.
    run_script(new_picture_with_a_line + quit_saving_as("LINE.PCX"), "/NEW");
    const std::string saved = as_bmp("LINE.PCX");
    ASSERT_FALSE(saved.empty());
    EXPECT_TRUE(as_bmp("~UNTITLD.PCX") == saved) << "the recovery copy differs from the saved picture";
}

// MacPaint holds no 640 x 480 picture of 256 colours: with that file type
// the copy goes in the first format, PCX, rather than being lost.
TEST_F(SignalEndingTest, APictureTheFileTypeCannotHoldIsRecoveredInTheFirstFormat) {
    const std::string macpaint_type =
        "click 84 4\nwait 2\nclick 100 95\nwait 5\n"    // File > File type
        "click 70 196\nwait 2\nclick 78 244\nwait 5\n"; // MacPaint, Ok
    const CommandOutcome ended =
        run_script(new_picture_with_a_line + macpaint_type + "signal TERM\nwait 5\n", "/NEW /DDM");
    EXPECT_EQ(ended.status, 128 + SIGTERM) << ended.output << log();
    EXPECT_NE(ended.output.find("unsaved changes written to " + drive.host("~UNTITLD.PCX")),
              std::string::npos)
        << ended.output;
    EXPECT_EQ(files_made(), (std::set<std::string>{"~UNTITLD.PCX"}));
    run_script(new_picture_with_a_line + quit_saving_as("LINE.PCX"), "/NEW");
    const std::string saved = as_bmp("LINE.PCX");
    ASSERT_FALSE(saved.empty());
    EXPECT_TRUE(as_bmp("~UNTITLD.PCX") == saved) << "the recovery copy differs from the saved picture";
}

TEST_F(SignalEndingTest, WithoutChangesTheSignalEndsTheProgramAndWritesNothing) {
    const CommandOutcome ended = run_script("wait 5\nkey Enter\nwait 20\nsignal TERM\nwait 5\n", "/NEW");
    EXPECT_EQ(ended.status, 128 + SIGTERM) << ended.output << log();
    EXPECT_EQ(ended.output.find("unsaved"), std::string::npos) << ended.output;
    EXPECT_TRUE(files_made().empty());
}

// The picture's file type becomes BMP, so Save writes CAT.BMP without the
// overwrite question; the signal arrives with Alt+S and stops that save.
TEST_F(SignalEndingTest, ASaveStoppedByTheSignalLeavesNoTemporaryFile) {
    std::filesystem::copy_file(fixture, drive.host("CAT.PCX"));
    const std::string script =
        "wait 20\nclick 90 18\nwait 3\n"               // a press on the picture
        "click 84 4\nwait 2\nclick 100 95\nwait 5\n"   // File > File type
        "click 70 116\nwait 2\nclick 78 143\nwait 5\n" // BMP, Ok
        "key Alt+S\nsignal TERM\nwait 20\n";
    const CommandOutcome ended = run_script(script, "CAT.PCX /DDM");
    EXPECT_EQ(ended.status, 128 + SIGTERM) << ended.output << log();
    // No temporary file and no CAT.BMP: the save was stopped and cleaned up.
    EXPECT_EQ(files_made(), (std::set<std::string>{"CAT.PCX", "~CAT.BMP"}));
    EXPECT_TRUE(read_host_file(drive.host("CAT.PCX")) == read_host_file(fixture));
    // The changes are in the recovery copy, in the file type of the moment.
    EXPECT_NE(ended.output.find("unsaved changes written to " + drive.host("~CAT.BMP")), std::string::npos)
        << ended.output;
    EXPECT_FALSE(as_bmp("~CAT.BMP").empty());
}

} // namespace
