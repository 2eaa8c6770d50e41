// Print through the built paint program with the Epson driver of the
// driver library installed in its resource file and LPT1 attached to a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dos_memory.h"
#include "resources/resource_file.h"
#include "tests/support/installed_program_test.h"

namespace {

class ProgramDriverPrintTest : public InstalledProgramTest {
protected:
    void SetUp() override {
        InstalledProgramTest::SetUp();
        std::filesystem::copy_file(KSTV_PRINTER_LIBRARY, drive.host("KSTVPDR.RES"));
        const DosHandle library = res_open(drive.dos("KSTVPDR.RES").c_str());
        ASSERT_NE(library, 0);
        uint16_t length = 0;
        void* epson = res_load("PDRV", 1, library, &length);
        res_close(library);
        ASSERT_NE(epson, nullptr);
        const DosHandle resources = res_open(drive.dos("KSTV.RES").c_str());
        const bool appended = resources != 0 && res_append(resources, "PDRV", 0, length, epson);
        if (resources != 0) res_close(resources);
        dos_free(epson);
        ASSERT_TRUE(appended);
    }
};

TEST_F(ProgramDriverPrintTest, NewPictureOnTheFirstEpsonModeGivesTwentyBitImageLines) {
    // New: Ok; Alt+P opens Print; type 8 (the driver's first mode, the
    // ninth radio button), Enter for Ok; the 480 rows; then Quit.
    const std::string script =
        "wait 5\nkey Enter\nwait 20\n"
        "key Alt+P\nwait 5\nclick 76 234\nwait 2\nkey Enter\nwait 600\n"
        "key Alt+Q\nwait 20\nkey Enter\nwait 20\n";
    const CommandOutcome outcome = run_script(script, "/NEW", "KSTV_LPT1=" + drive.host("LPT1.PRN"));
    ASSERT_EQ(outcome.status, 0) << outcome.output << log();
    EXPECT_EQ(log().find("beep"), std::string::npos) << log();

    // A white 640 x 480 picture dithered: a dot only where the threshold is
    // 63 (x mod 8 = 7 on rows y mod 8 = 0), so in each band of 24 rows the
    // pins 0, 8 and 16 of every eighth column, the last column 639.
    std::string line = "\033*\x27\x80\x02";
    for (int x = 0; x < 640; ++x) line += x % 8 == 7 ? std::string(3, '\x80') : std::string(3, '\0');
    line += "\r\n";
    std::string expected = "\033@\0333\x18";
    for (int band = 0; band < 20; ++band) expected += line;
    expected += "\f\033@";
    const std::string out = read_host_file(drive.host("LPT1.PRN"));
    ASSERT_EQ(out.size(), expected.size());
    EXPECT_TRUE(out == expected);
}

} // namespace
