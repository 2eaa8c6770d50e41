// Printer types 8 and up through a stand-in driver: what print_job hands
// the driver job and what it leaves the port.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "print/print_job.h"
#include "resources/config_block.h"
#include "tests/print/print_fixture.h"

namespace {

// The calls the stand-in driver received, in order.
std::vector<std::string> calls;

void begin_job(uint16_t width, uint16_t height, uint16_t bytes, const KstvPrinterJobSettings*, const char*,
               uint16_t depth, uint16_t mode) {
    calls.push_back("begin " + std::to_string(width) + "x" + std::to_string(height) + " " +
                    std::to_string(bytes) + " depth " + std::to_string(depth) + " mode " +
                    std::to_string(mode));
}
void output_band(const uint8_t* band) {
    calls.push_back("band " + std::to_string(band[0]) + " " + std::to_string(band[7]));
}
void end_job() { calls.push_back("end"); }
void finish_job(const char* text, uint16_t count) {
    calls.push_back("finish '" + std::string(text) + "' " + std::to_string(count));
}

class PrintDriverJobTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        start_program(script);
        calls.clear();
        std::memset(&image, 0, sizeof image);
        std::strcpy(image.name, "Stand-in");
        image.lines_per_band = 8;
        image.output_kind = KSTV_PRINTER_OUTPUT_PACKED;
        image.max_dots = 960;
        driver.image = reinterpret_cast<uint8_t*>(&image);
        driver.header = &image;
        driver.begin_job = begin_job;
        driver.output_band = output_band;
        driver.end_job = end_job;
        driver.finish_job = finish_job;
    }
    std::string script;
    KstvPrinterImage image{};
    PrinterDriver driver{};
};

TEST_F(PrintDriverJobTest, RowsGoToTheDriverInBandsAndNothingToThePort) {
    // 20 rows of 8 pixels, row y black where y is odd.
    make_picture(8, 20, 1, [](int, int y) { return y % 2 == 0; });
    config_block.default_printer = 8;
    ASSERT_EQ(0, print_job(1, &driver));
    const std::vector<std::string> expected = {"begin 8x20 1 depth 1 mode 0",
                                               "band 255 0",
                                               "band 255 0",
                                               "band 255 255", // rows 16-19, then four white rows
                                               "finish ' ' 1",
                                               "end"};
    EXPECT_EQ(expected, calls);
    EXPECT_EQ("", printed());
}

TEST_F(PrintDriverJobTest, ATypeTheDriverDoesNotOfferIsABadDriver) {
    make_picture(8, 2, 1, [](int, int) { return 1; });
    config_block.default_printer = 9; // the stand-in has one mode
    EXPECT_EQ(12, print_job(1, &driver));
    EXPECT_TRUE(calls.empty());
}

class PrintDriverCancelTest : public PrintDriverJobTest {
protected:
    void SetUp() override {
        script = "key Esc\n";
        PrintDriverJobTest::SetUp();
    }
};

TEST_F(PrintDriverCancelTest, EscStillEndsTheDriversJob) {
    make_picture(8, 20, 1, [](int, int) { return 1; });
    config_block.default_printer = 8;
    EXPECT_EQ(6, print_job(1, &driver));
    const std::vector<std::string> expected = {"begin 8x20 1 depth 1 mode 0", "finish ' ' 1", "end"};
    EXPECT_EQ(expected, calls);
    EXPECT_TRUE(pauses.empty());
}

} // namespace
