// Print through the built paint program, run as a user would run it, with
// LPT1 attached to a file.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/installed_program_test.h"

namespace {

using ProgramPrintTest = InstalledProgramTest;

TEST_F(ProgramPrintTest, PrintsANewPictureOnLaserJetThroughTheDialog) {
    // New: Ok; Alt+P opens Print; the first type (LaserJet 75 DPI), Enter
    // for Ok; the 480 rows, each a poll; then Quit.
    const std::string script =
        "wait 5\nkey Enter\nwait 20\n"
        "key Alt+P\nwait 5\nclick 76 74\nwait 2\nkey Enter\nwait 600\n"
        "key Alt+Q\nwait 20\nkey Enter\nwait 20\n";
    const CommandOutcome outcome = run_script(script, "/NEW", "KSTV_LPT1=" + drive.host("LPT1.PRN"));
    ASSERT_EQ(outcome.status, 0) << outcome.output << log();
    EXPECT_EQ(log().find("beep"), std::string::npos) << log();

    // A white 640 x 480 picture: 80 bytes a row, a dot only where the
    // dither threshold is 63 (x mod 8 = 7 on rows y mod 8 = 0).
    const std::string start = "\033E\033*t75R\033*p20X\033*p20Y\033*r1A";
    const std::string end = "\033*rB\033&l1X\f";
    const std::string out = read_host_file(drive.host("LPT1.PRN"));
    ASSERT_EQ(start.size() + 480 * (6 + 80) + end.size(), out.size());
    EXPECT_EQ(start, out.substr(0, start.size()));
    EXPECT_EQ(end, out.substr(out.size() - end.size()));
    const std::string row0 = "\033*b80W" + std::string(80, '\x01');
    const std::string row1 = "\033*b80W" + std::string(80, '\0');
    EXPECT_EQ(row0, out.substr(start.size(), 86));
    EXPECT_EQ(row1, out.substr(start.size() + 86, 86));
    EXPECT_EQ(row0, out.substr(start.size() + 8 * 86, 86));
}

} // namespace
