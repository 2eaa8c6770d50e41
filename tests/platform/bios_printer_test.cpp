#include "platform/bios_printer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/host_bytes.h"
#include "tests/support/temp_drive.h"

namespace {

constexpr uint8_t ready = printer_not_busy | printer_selected;

class BiosPrinterTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const char* name : {"KSTV_LPT1", "KSTV_LPT2", "KSTV_LPT3"}) unsetenv(name);
    }
    static void attach(const char* setting, const std::string& value) { setenv(setting, value.c_str(), 1); }
    static void write_text(uint8_t port, const std::string& text) {
        for (char c : text) EXPECT_EQ(ready, bios_printer_write(port, static_cast<uint8_t>(c)));
    }
    TempDrive drive;
};

TEST_F(BiosPrinterTest, FileDestinationGetsTheBytesAppendedJobAfterJob) {
    const std::string out = drive.host("LPT2.PRN");
    attach("KSTV_LPT2", out);
    EXPECT_EQ(ready, bios_printer_status(1));
    write_text(1, "first\f");
    EXPECT_EQ(ready, bios_printer_end(1));
    std::string long_job(10000, 'x'); // more than one buffer's worth
    write_text(1, long_job);
    EXPECT_EQ(ready, bios_printer_end(1));
    EXPECT_EQ("first\f" + long_job, read_host_file(out));
}

TEST_F(BiosPrinterTest, BlocksOfAnySizeArriveInOrderBetweenSingleBytes) {
    // Blocks that fit the buffer, fill it exactly, overflow what is left of
    // it and exceed it, each followed by one byte.
    const std::string out = drive.host("BLOCKS.PRN");
    attach("KSTV_LPT1", out);
    std::string expected;
    char fill = 'a';
    for (size_t size : {1u, 100u, 3995u, 4000u, 4096u, 9000u, 0u, 70000u}) {
        const std::string block(size, fill++);
        EXPECT_EQ(ready,
                  bios_printer_write_block(0, reinterpret_cast<const uint8_t*>(block.data()), block.size()));
        EXPECT_EQ(ready, bios_printer_write(0, '|'));
        expected += block + '|';
    }
    EXPECT_EQ(ready, bios_printer_end(0));
    EXPECT_EQ(expected, read_host_file(out));
}

TEST_F(BiosPrinterTest, CommandDestinationReadsTheBytesOnItsStandardInput) {
    const std::string out = drive.host("PIPED.PRN");
    attach("KSTV_LPT3", "|tr a-z A-Z > '" + out + "'");
    write_text(2, "raster\x1b*b2W");
    EXPECT_EQ(ready, bios_printer_end(2));
    EXPECT_EQ("RASTER\x1b*B2W", read_host_file(out));
}

TEST_F(BiosPrinterTest, AJobNobodyEndedIsEndedWhenTheProgramEnds) {
    const std::string out = drive.host("EXIT.PRN");
    attach("KSTV_LPT1", "|cat > '" + out + "'");
    EXPECT_EXIT(
        {
            write_text(0, "left in the buffer");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ("left in the buffer", read_host_file(out));
}

TEST_F(BiosPrinterTest, PortsThatCannotPrintNeverReportReady) {
    struct Case {
        const char* what;
        uint8_t port;
        const char* setting;
        std::string value;
    };
    const Case cases[] = {
        {"not attached", 0, nullptr, ""},
        {"past LPT3", 3, nullptr, ""},
        {"a folder that does not exist", 0, "KSTV_LPT1", drive.host("NONE/LPT1.PRN")},
    };
    for (const Case& c : cases) {
        if (c.setting != nullptr) attach(c.setting, c.value);
        const uint8_t block[] = {'y', 'z'};
        EXPECT_EQ(0, bios_printer_write_block(c.port, block, sizeof block) & printer_not_busy) << c.what;
        bios_printer_write(c.port, 'x');
        EXPECT_EQ(0, bios_printer_status(c.port) & printer_not_busy) << c.what;
        EXPECT_EQ(0, bios_printer_end(c.port) & printer_not_busy) << c.what;
    }
}

TEST_F(BiosPrinterTest, ACommandThatFailsOrStopsReadingFailsTheJob) {
    attach("KSTV_LPT1", "|exit 3");
    write_text(0, "x");
    EXPECT_EQ(0, bios_printer_end(0) & printer_not_busy);

    // The command ends at once: the bytes meet a closed pipe, which must
    // not end this program.
    attach("KSTV_LPT1", "|true");
    for (int i = 0; i < 200000; ++i) bios_printer_write(0, 'y');
    EXPECT_EQ(0, bios_printer_status(0) & printer_not_busy);
    EXPECT_EQ(0, bios_printer_end(0) & printer_not_busy);
    EXPECT_EQ(ready, bios_printer_status(0)) << "the next job starts afresh";
}

} // namespace
