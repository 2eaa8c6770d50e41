#include "print/print_job.h"

#include <gtest/gtest.h>

#include <string>

#include "document/document.h"
#include "platform/bios_keyboard.h"
#include "print/printer_port.h"
#include "resources/config_block.h"
#include "tests/print/print_fixture.h"

namespace {

const std::string laserjet_75_start = "\033E\033*t75R\033*p20X\033*p20Y\033*r1A";
const std::string laserjet_end_one_copy = "\033*rB\033&l1X\f";

class PrintJobTest : public PrintTest {
protected:
    // A job's box discards the keys waiting when it opens, so the script
    // types them on the job's first poll for keys.
    void SetUp() override {
        PrintTest::SetUp();
        start_program(script);
    }
    std::string script;
};

// Two keys typed while the first row is due: the first row reads and
// drops the "1", the second row reads Esc.
class PrintJobKeysTest : public PrintJobTest {
protected:
    void SetUp() override {
        script = "key 0x0231 Esc\n";
        PrintJobTest::SetUp();
    }
};

TEST_F(PrintJobTest, LaserJetStreamOfATinyOneBitPicture) {
    // 10 x 2: row 0 white but for black pixels 0 and 9, row 1 black but for pixel 1.
    make_picture(10, 2, 1, [](int x, int y) { return y == 0 ? x != 0 && x != 9 : x == 1; });
    config_block.default_printer = 0;
    ASSERT_EQ(0, print_job(1, nullptr));
    // A dot for each black pixel; the six bits past the picture print nothing.
    EXPECT_EQ(laserjet_75_start + "\033*b2W" + bytes({0x80, 0x40}) + "\033*b2W" + bytes({0xBF, 0xC0}) +
                  laserjet_end_one_copy,
              printed());
}

TEST_F(PrintJobTest, LaserJetAnnouncesAndSendsWholeBytesOfTheRow) {
    struct Case {
        uint16_t width, type;
        std::string row;
    };
    const Case cases[] = {
        {10, 0, "\033*b2W" + bytes({0, 0})},
        {16, 3, "\033*b2W" + bytes({0, 0})},
        {17, 1, "\033*b3W" + bytes({0, 0, 0})},
    };
    const char* resolutions[] = {"\033*t75R", "\033*t100R", "\033*t150R", "\033*t300R"};
    for (const Case& c : cases) {
        next_job();
        make_picture(c.width, 1, 1, [](int, int) { return 1; });
        config_block.default_printer = c.type;
        ASSERT_EQ(0, print_job(3, nullptr));
        EXPECT_EQ(std::string("\033E") + resolutions[c.type] + "\033*p20X\033*p20Y\033*r1A" + c.row +
                      "\033*rB\033&l3X\f",
                  printed())
            << "width " << c.width;
    }
}

TEST_F(PrintJobTest, LaserJetDithersDeeperPicturesThroughTheToneTable) {
    // Index 255 is white (level 254 with the identity tone table, light
    // wherever the threshold is below 63); index 0 is black, never light.
    make_picture(16, 2, 8, [](int x, int) { return x < 8 ? 255 : 0; });
    config_block.default_printer = 0;
    ASSERT_EQ(0, print_job(1, nullptr));
    // Row 0: among the white pixels only x = 7 meets threshold 63; row 1 has none.
    EXPECT_EQ(laserjet_75_start + "\033*b2W" + bytes({0x01, 0xFF}) + "\033*b2W" + bytes({0x00, 0xFF}) +
                  laserjet_end_one_copy,
              printed());
}

std::string tail(const std::string& text, size_t count) {
    return text.size() < count ? text : text.substr(text.size() - count);
}

TEST_F(PrintJobTest, PostScriptOneBitRowsAreHexLinesOf32Bytes) {
    const std::string line(2 * 32, 'F');
    struct Case {
        uint16_t width;
        std::string row;
    };
    const Case cases[] = {
        {264, line + "\r\nFF\r\n"}, // 33 bytes: a line of 32, then one more
        {256, line + "\r\n\r\n"},   // 32 bytes: the line's end, then the row's
    };
    for (const Case& c : cases) {
        next_job();
        make_picture(c.width, 1, 1, [](int, int) { return 1; });
        config_block.default_printer = 4;
        ASSERT_EQ(0, print_job(2, nullptr));
        const std::string out = printed();
        const size_t data = out.find("image\n");
        ASSERT_NE(std::string::npos, data);
        EXPECT_EQ(c.row + "/#copies 2 def\r\nshowpage\r\n/#copies 1 def\r\n", out.substr(data + 6))
            << "width " << c.width;
    }
}

TEST_F(PrintJobTest, PostScriptHeaderCarriesTheSizesInPoints) {
    make_picture(264, 3, 1, [](int, int) { return 1; });
    config_block.default_printer = 4; // 1.04 dots to the point
    ASSERT_EQ(0, print_job(1, nullptr));
    const std::string out = printed();
    EXPECT_EQ(0u, out.find("%!PS-Adobe-2.0\n"));
    for (const char* line : {"/kstvrowbytes 33 def\n", "/kstvrow 33 string def\n", "/kstvheight 3 def\n",
                             "/kstvwidthpt 253.846154 def\n", "/kstvheightpt 2.884615 def\n"})
        EXPECT_NE(std::string::npos, out.find(line)) << line;
}

TEST_F(PrintJobTest, PostScriptDeeperPicturesSendGreyLevels) {
    make_picture(3, 1, 8, [](int x, int) { return x == 0 ? 0 : x == 1 ? 128 : 255; });
    config_block.default_printer = 7;
    ASSERT_EQ(0, print_job(1, nullptr));
    const std::string out = printed();
    EXPECT_NE(std::string::npos, out.find("/kstvunused 0 def\n/kstvwidth 3 def\n"));
    EXPECT_NE(std::string::npos, out.find("/kstvwidthpt 0.721154 def\n")); // 3 / 4.16
    // Luminance of the grey ramp: 0, 127, 254.
    EXPECT_NE(std::string::npos, out.find("image\n007FFE\r\n/#copies 1 def\r\nshowpage"));
}

TEST_F(PrintJobKeysTest, EscDuringAPostScriptJobSendsTwoInterruptsAndNoShowpage) {
    make_picture(8, 4, 1, [](int, int) { return 1; });
    config_block.default_printer = 5;
    EXPECT_EQ(6, print_job(1, nullptr));
    const std::string out = printed();
    EXPECT_EQ(bytes({3, 3}), tail(out, 2));
    EXPECT_EQ(std::string::npos, out.find("showpage"));
    const size_t row = out.find("image\nFF\r\n");
    EXPECT_NE(std::string::npos, row) << "the first row went out";
    EXPECT_EQ(row + 10, out.size() - 2) << "and nothing but the interrupts after it";
    EXPECT_EQ((std::vector<uint32_t>{1000, 1000, 1000}), pauses);
}

TEST_F(PrintJobKeysTest, EscDuringALaserJetJobResetsThePrinter) {
    make_picture(8, 4, 1, [](int, int) { return 1; });
    config_block.default_printer = 2;
    EXPECT_EQ(6, print_job(1, nullptr));
    EXPECT_EQ("\033E\033*t150R\033*p20X\033*p20Y\033*r1A\033*b1W" + bytes({0}) + "\033E", printed());
    EXPECT_TRUE(pauses.empty());
}

TEST_F(PrintJobTest, JobsThatCannotPrintSendNothing) {
    make_picture(8, 2, 1, [](int, int) { return 1; });
    struct Case {
        const char* what;
        uint16_t type, port, result;
        size_t pauses;
    };
    const Case cases[] = {
        {"a driver type without a driver", 8, 0, 12, 0},
        {"a port with no printer attached", 0, 1, 11, printer_wait_limit_ms / printer_poll_ms},
    };
    for (const Case& c : cases) {
        pauses.clear();
        config_block.default_printer = c.type;
        config_block.printer_port = c.port;
        EXPECT_EQ(c.result, print_job(1, nullptr)) << c.what;
        EXPECT_EQ(c.pauses, pauses.size()) << c.what;
        EXPECT_EQ("", printed()) << c.what;
    }
}

} // namespace
