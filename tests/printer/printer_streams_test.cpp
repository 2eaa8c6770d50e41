// The printer drivers of the driver library: the ESC/P and PostScript
// streams they make, and the built drivers printing a job to a port.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "drivers/printer/escp/escp_stream.h"
#include "drivers/printer/postscript/ps_colour_stream.h"
#include "platform/dos_memory.h"
#include "platform/bios_printer.h"
#include "print/printer_driver.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"
#include "tests/support/host_bytes.h"
#include "tests/support/rendered_page.h"
#include "tests/support/resource_files.h"
#include "tests/support/run_command.h"
#include "tests/support/temp_drive.h"

namespace {

using Bytes = std::vector<uint8_t>;

void collect(void* context, const uint8_t* bytes, size_t count) {
    // Appends, so the output of several stream calls in one test builds up in order as a printer
    // would receive it.
    static_cast<Bytes*>(context)->insert(static_cast<Bytes*>(context)->end(), bytes, bytes + count);
}

// Takes the characters without a terminator, as they appear in a stream.
Bytes text_bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Lets an expected stream be written as a sum of its commands; the left side is taken by value and
// extended.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A white band of 24 rows with dots at the given pixels.
Bytes band_with_dots(uint16_t bytes_per_row, const std::vector<std::pair<uint16_t, uint16_t>>& dots) {
    // Set bits are white, so a dot is made by clearing one: x = 3 clears 0x10 in the first byte of
    // its row.
    Bytes band(24u * bytes_per_row, 0xFF);
    for (const auto& [x, y] : dots)
        band[y * bytes_per_row + x / 8] =
            static_cast<uint8_t>(band[y * bytes_per_row + x / 8] & ~(0x80u >> (x % 8)));
    return band;
}

class StreamTest : public ::testing::Test {
protected:
    Bytes out_;
    // Points at out_, which is declared first and lives as long as the sink. Each test gets a new,
    // empty pair.
    ByteSink sink_{collect, &out_};
};

// The spacing of 24 matches the 24 rows of a band at 180 units an inch, so consecutive bands meet
// without a gap or overlap. The closing reset leaves the printer without this job's settings.
TEST_F(StreamTest, EscpJobResetsSetsLineSpacingAndEndsWithFormFeed) {
    escp_begin(sink_);
    escp_end(sink_);
    EXPECT_EQ(out_, (Bytes{0x1B, '@', 0x1B, '3', 24, 0x0C, 0x1B, '@'}));
}

TEST_F(StreamTest, EscpBandIsOneBitImageLineOfThreeBytesAColumn) {
    // Pins from the top: row 0 is bit 7 of the first byte, row 23 bit 0 of the third.
    const Bytes band = band_with_dots(2, {{0, 0}, {1, 23}, {3, 8}, {3, 9}});
    // The picture is 10 wide, but the last dot is in column 3, so the count is 4, low byte first,
    // and the blank columns after it are not sent. Rows 8 and 9 share the middle byte of that
    // column: 0x80 + 0x40 = 0xC0.
    escp_band(sink_, escp_modes[0], band.data(), 10, 2);
    const Bytes expected = Bytes{0x1B, '*', 39, 4, 0} + Bytes{0x80, 0, 0} + Bytes{0, 0, 0x01} +
                           Bytes{0, 0, 0} + Bytes{0, 0xC0, 0} + text_bytes("\r\n");
    EXPECT_EQ(out_, expected);
}

// The line end must still be sent, or everything below a blank band would move up the page.
TEST_F(StreamTest, EscpBlankBandOnlyFeedsThePaper) {
    const Bytes band = band_with_dots(2, {});
    escp_band(sink_, escp_modes[1], band.data(), 16, 2);
    EXPECT_EQ(out_, text_bytes("\r\n"));
}

// The column count in the command must equal the columns that follow, or the printer would take
// image bytes as commands. Hence the check of the total: 5 bytes of command, 3 a column, 2 of line
// end.
TEST_F(StreamTest, EscpLineIsCutAtTheModesWidth) {
    const uint16_t width = 2000, bytes_per_row = 250;
    const Bytes band(24u * bytes_per_row, 0x00); // all dots
    escp_band(sink_, escp_modes[0], band.data(), width, bytes_per_row);
    const uint16_t columns = escp_modes[0].max_columns;
    const auto low = static_cast<uint8_t>(columns & 0xFF), high = static_cast<uint8_t>(columns >> 8);
    ASSERT_EQ(out_.size(), 5u + 3u * columns + 2u);
    EXPECT_EQ(Bytes(out_.begin(), out_.begin() + 5), (Bytes{0x1B, '*', 39, low, high}));
    // The last column sent still has all its dots: the line is cut there, not faded out with
    // blanks.
    EXPECT_EQ(out_[5 + 3 * columns - 1], 0xFF);
}

// One byte more than fills a line shows both ends: 32 bytes make 64 digits and a line break, and
// the 33rd stands on a line of its own.
TEST_F(StreamTest, PostScriptRowsAreHexLinesOf64Digits) {
    Bytes row(33);
    // The last value, 32 * 8 = 256, wraps to 0 and so also checks that small values keep their
    // leading zero.
    for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<uint8_t>(i * 8);
    ps_colour_row(sink_, row.data(), 33);
    std::string expected;
    char pair[3];
    for (size_t i = 0; i < 33; ++i) {
        std::snprintf(pair, sizeof pair, "%02X", row[i]);
        expected += pair;
        if (i == 31) expected += "\n";
    }
    EXPECT_EQ(std::string(out_.begin(), out_.end()), expected + "\n");
}

TEST_F(StreamTest, PostScriptImageOperatorFollowsTheRows) {
    // With colour the row string holds 20 * 3 = 60 bytes; the 1-bit form below needs 20 bits,
    // rounded up to 3 bytes.
    ps_colour_begin(sink_, 20, 10, 150, true);
    const std::string rgb(out_.begin(), out_.end());
    EXPECT_NE(rgb.find("/row 60 string def\n20 10 8 [20 0 0 -10 0 10]\n"
                       "{currentfile row readhexstring pop} false 3 colorimage\n"),
              std::string::npos)
        << rgb;
    // Points are dots * 72 / DPI: 20 * 72 / 150 = 9.6 and 10 * 72 / 150 = 4.8.
    EXPECT_NE(rgb.find("9.600 4.800 scale"), std::string::npos) << rgb; // 20 and 10 dots at 150 DPI
    // The sink appends, so the earlier header has to go before the next one is made.
    out_.clear();
    ps_colour_begin(sink_, 20, 10, 75, false);
    const std::string packed(out_.begin(), out_.end());
    EXPECT_NE(packed.find("/row 3 string def\n20 10 1 [20 0 0 -10 0 10]\n"
                          "{currentfile row readhexstring pop} image\n"),
              std::string::npos)
        << packed;
    out_.clear();
    // A PostScript string can hold at most 65535 bytes, so a row of 90000 is split into three
    // reads of 30000.
    ps_colour_begin(sink_, 30000, 2, 300, true); // 90000 bytes a row: read a third at a time
    const std::string wide(out_.begin(), out_.end());
    EXPECT_NE(wide.find("/row 30000 string def\n30000 2 8 "), std::string::npos) << wide;
}

TEST_F(StreamTest, PostScriptEndCompletesTheImageWithWhiteRows) {
    // Two rows are missing, of 3 bytes each. Without them the image operator would go on reading
    // and take the closing commands as picture data.
    ps_colour_end(sink_, 2, 3);
    EXPECT_EQ(std::string(out_.begin(), out_.end()), "FFFFFF\nFFFFFF\ngrestore\nshowpage\n%%EOF\n");
}

// Checks the stream by its effect in a real interpreter, which would also catch a flipped picture
// or swapped colours that look right as text.
TEST_F(StreamTest, GhostscriptRendersTheColoursAtTheTopLeftOfTheLetterPage) {
    // 3 x 2 pixels at 72 DPI, one device pixel each at -r72: red, green,
    // blue over black, grey, white; the picture's corner half an inch in.
    const Bytes rows[2] = {{255, 0, 0, 0, 255, 0, 0, 0, 255}, {0, 0, 0, 128, 128, 128, 255, 255, 255}};
    ps_colour_begin(sink_, 3, 2, 72, true);
    ps_colour_row(sink_, rows[0].data(), 9);
    ps_colour_row(sink_, rows[1].data(), 9);
    ps_colour_end(sink_, 0, 9);
    TempDrive drive;
    ASSERT_TRUE(write_host_bytes(drive.host("page.ps"), out_));
    std::string failure;
    // Letter paper is 612 x 792 points, so at 72 DPI one point is one pixel and no scaling blurs
    // the colours.
    const RenderedPage page = render_postscript(drive.host("page.ps"), 612, 792, true, &failure);
    ASSERT_EQ(failure, "");
    ASSERT_EQ(page.width, 612);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const std::vector<int> expected(rows[y].begin() + 3 * x, rows[y].begin() + 3 * x + 3);
            // Half an inch is 36 pixels at this resolution, which puts pixel 0,0 at 36,36.
            EXPECT_EQ(page.at(36 + x, 36 + y), expected) << "pixel " << x << "," << y;
        }
    // The pixels just left of and just above the corner are still paper, so the picture does not
    // start early.
    EXPECT_EQ(page.at(35, 36), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(page.at(36, 35), (std::vector<int>{255, 255, 255}));
}

// The built drivers from KSTVPDR.RES, printing to a port that is a file.
class BuiltDriverTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Also runs when load stopped before it had a driver, with driver_ still null.
        release_printer_driver(driver_);
        if (resource_file != 0) res_close(resource_file);
        resource_file = 0;
        unsetenv("KSTV_LPT2");
    }
    // Loads the library's entry "PDRV" id as the first of a program resource file.
    void load(uint32_t id) {
        const DosHandle library = res_open(drive_.dos("KSTVPDR.RES").c_str());
        ASSERT_NE(library, 0);
        uint16_t length = 0;
        // The data is a block of its own: it outlives the closed library and is given back with
        // dos_free.
        void* data = res_load("PDRV", id, library, &length);
        res_close(library);
        ASSERT_NE(data, nullptr);
        const std::string path = drive_.dos("KSTV.RES");
        // The result is kept and checked after dos_free, because an ASSERT here would return and
        // leak the block.
        const bool made = make_resource_file(path.c_str(), "test", {{"PDRV", 0, length, data}});
        dos_free(data);
        ASSERT_TRUE(made);
        resource_file = res_open(path.c_str());
        driver_ = load_printer_driver();
        ASSERT_NE(driver_, nullptr);
    }
    // Prints the picture rows on the configured port with only LPT2 attached
    // (to a file); the bytes that reached LPT2.
    Bytes print(uint16_t type, const Bitmap& picture, const std::vector<Bytes>& rows,
                uint8_t printer_port = 1) {
        // Ports count from 0, so the default printer_port of 1 is LPT2. The variable must be set
        // before the job opens its port.
        setenv("KSTV_LPT2", drive_.host("LPT2.OUT").c_str(), 1);
        ConfigBlock config{};
        config.printer_port = printer_port;
        DriverJob job{};
        // An EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(driver_job_start(&job, driver_, &picture, type, &config, palette_), 0);
        for (uint16_t y = 0; y < rows.size(); ++y) driver_job_row(&job, rows[y].data(), y, tone_);
        driver_job_end(&job);
        // Must come before the file is read, so that all the job sent is in it.
        bios_printer_end(printer_port); // as the print job ends its port
        return read_host_bytes(drive_.host("LPT2.OUT"));
    }
    static Bitmap picture(uint16_t width, uint16_t height, uint16_t depth) {
        Bitmap bitmap{};
        bitmap.width = width, bitmap.height = height, bitmap.depth = depth;
        return bitmap;
    }
    void SetUp() override {
        // Each test works on a copy of the built library in its own temporary drive.
        ASSERT_TRUE(write_host_bytes(drive_.host("KSTVPDR.RES"), read_host_bytes(KSTV_PRINTER_LIBRARY)));
        for (int i = 0; i < 256; ++i) tone_[i] = static_cast<uint8_t>(i);
    }

    TempDrive drive_;
    PrinterDriver* driver_ = nullptr;
    uint8_t palette_[768] = {};
    uint8_t tone_[256];
};

TEST_F(BuiltDriverTest, EpsonDriverPrintsBandsOnTheConfiguredPort) {
    ASSERT_NO_FATAL_FAILURE(load(1));
    PrinterModeName names[KSTV_PRINTER_DRIVER_MODES];
    ASSERT_EQ(printer_driver_mode_names(driver_, names), escp_mode_count);
    EXPECT_STREQ(names[0], "Epson 24-pin 180 DPI");
    EXPECT_STREQ(names[1], "Epson 24-pin 360x180");
    // 1-bit, 3 pixels wide, 2 rows: a dot at (0, 0) and at (2, 1).
    const Bytes printed = print(9, picture(3, 2, 1), {{0, 1, 1}, {1, 1, 0}});
    const Bytes expected = Bytes{0x1B, '@', 0x1B, '3', 24} + Bytes{0x1B, '*', 40, 3, 0} +
                           Bytes{0x80, 0, 0, 0, 0, 0, 0x40, 0, 0} + text_bytes("\r\n") +
                           Bytes{0x0C, 0x1B, '@'};
    EXPECT_EQ(printed, expected);
}

// Port 2 has nothing attached. The job must still start and run to its end, and nothing may stray
// to the file on LPT2.
TEST_F(BuiltDriverTest, JobOnAPortWithoutPrinterEndsAndSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(load(1));
    EXPECT_TRUE(print(8, picture(3, 2, 1), {{0, 0, 0}, {0, 0, 0}}, 2).empty());
}

TEST_F(BuiltDriverTest, PostScriptColourDriverPrintsThePalettesColours) {
    ASSERT_NO_FATAL_FAILURE(load(2));
    // Three different parts show the order of the colour bytes; index 0 stays black.
    palette_[3] = 0xFF, palette_[4] = 0x80, palette_[5] = 0x01; // index 1
    // Type 10 is the driver's third mode. The row names index 1 and then index 0, which print as
    // FF8001 and 000000.
    const Bytes printed = print(10, picture(2, 1, 4), {{1, 0}});
    const std::string text(printed.begin(), printed.end());
    // Searching backwards from position 0 can match at the start alone, so this tests how the text
    // begins.
    EXPECT_EQ(text.rfind("%!PS-Adobe-3.0\n", 0), 0u) << text;
    EXPECT_NE(text.find("2 1 8 [2 0 0 -1 0 1]\n{currentfile row readhexstring pop} false 3 colorimage\n"
                        "FF8001000000\ngrestore\nshowpage\n"),
              std::string::npos)
        << text;
}

} // namespace
