// The built program on the headless driver as a desktop window drives it:
// the title in the driver's log, Ctrl shortcuts, dropped files and the
// wheel in the file selector.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/installed_program_test.h"

namespace {

const std::string dash = "\xE2\x80\x93";

// The title lines of a log, in order.
std::vector<std::string> titles(const std::string& log) {
    std::vector<std::string> found;
    size_t at = 0;
    while ((at = log.find("title ", at)) != std::string::npos) {
        const size_t end = log.find('\n', at);
        found.push_back(log.substr(at + 6, end - at - 6));
        at = end;
    }
    return found;
}

class DesktopWindowTest : public InstalledProgramTest {
protected:
    // A new picture with a line on it, saved as LINE.PCX through Ctrl+Q and
    // the save question.
    void make_line_picture() {
        const std::string script =
            "wait 5\nkey Enter\nwait 20\n"              // New: Ok
            "click 61 68\nwait 3\n"                     // the line tool
            "drag 150 100 400 300\nwait 3\n"            // the line
            "key Ctrl+Q\nwait 20\nkey Enter\nwait 20\n" // save? Yes
            "click 260 88\nwait 2\ntype LINE.PCX\nkey Enter\nwait 50\n";
        const CommandOutcome outcome = run_script(script, "/NEW");
        ASSERT_EQ(outcome.status, 0) << outcome.output << log();
        ASSERT_TRUE(std::filesystem::exists(drive.host("LINE.PCX")));
    }
};

TEST_F(DesktopWindowTest, TheTitleFollowsThePictureThroughCtrlQuitAndCtrlSave) {
    ASSERT_NO_FATAL_FAILURE(make_line_picture());
    const std::vector<std::string> made = {"Kestrane 256 " + dash + " Untitled",
                                           "Kestrane 256 " + dash + " Untitled *",
                                           "Kestrane 256 " + dash + " LINE.PCX"};
    EXPECT_EQ(titles(log()), made);

    // Opened, painted on, saved with Ctrl+S over itself (Ok), quit with
    // Ctrl+Q (Ok).
    const std::string script =
        "wait 5\nclick 61 68\nwait 3\ndrag 150 300 400 100\nwait 3\n"
        "key Ctrl+S\nwait 20\nkey Enter\nwait 50\n"
        "key Ctrl+Q\nwait 20\nkey Enter\nwait 20\n";
    const CommandOutcome outcome = run_script(script, "LINE.PCX");
    ASSERT_EQ(outcome.status, 0) << outcome.output << log();
    const std::vector<std::string> saved = {"Kestrane 256 " + dash + " LINE.PCX",
                                            "Kestrane 256 " + dash + " LINE.PCX *",
                                            "Kestrane 256 " + dash + " LINE.PCX"};
    EXPECT_EQ(titles(log()), saved);
}

struct DropCase {
    const char* name;
    const char* file;   // dropped, in the drive's folder
    const char* answer; // script lines after the drop
    const char* last_title;
};

// A new picture painted on, then a file dropped on the window: the save
// question comes first (No opens the file, Cancel keeps the picture); a
// file that no module reads is refused with an error before anything is
// closed; then the program quits.
TEST_F(DesktopWindowTest, ADroppedPictureOpensAsOpenDoesAfterTheSaveQuestion) {
    ASSERT_NO_FATAL_FAILURE(make_line_picture());
    const std::string text = "not a picture";
    ASSERT_TRUE(write_host_bytes(drive.host("NOTES.TXT"), {text.begin(), text.end()}));
    const DropCase cases[] = {
        {"No to the question", "LINE.PCX", "click 118 129\nwait 50\nkey Alt+Q\nwait 20\nkey Enter\n",
         " LINE.PCX"},
        {"Cancel to the question", "LINE.PCX", "click 175 129\nwait 20\nkey Alt+Q\nwait 20\nclick 118 129\n",
         " Untitled *"},
        {"a file no module reads", "NOTES.TXT", "key Enter\nwait 20\nkey Alt+Q\nwait 20\nclick 118 129\n",
         " Untitled *"},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script =
            "wait 5\nkey Enter\nwait 20\n" // New: Ok
            "click 61 68\nwait 3\ndrag 300 300 320 320\nwait 3\n"
            "drop " +
            drive.host(c.file) + "\nwait 10\n" + c.answer + "wait 20\n";
        const CommandOutcome outcome = run_script(script, "/NEW");
        ASSERT_EQ(outcome.status, 0) << outcome.output << log();
        const std::vector<std::string> shown = titles(log());
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), "Kestrane 256 " + dash + c.last_title) << log();
    }
}

} // namespace
