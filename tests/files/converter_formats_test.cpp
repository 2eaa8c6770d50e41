// The converter reads and writes IFF and MacPaint files through the same
// modules as the program.
#include <gtest/gtest.h>

#include <string>

#include "tests/files/interop_fixture.h"
#include "tests/support/host_bytes.h"
#include "tests/support/run_command.h"

namespace {

// Sample files are copied to the test's drive and the converter is run on them as a separate
// process, judged by its exit status, its output and the files it leaves. The commands run inside
// the drive's folder, so arguments are bare file names. One test sends pictures through a second
// format and back, the other expects failures with their messages.
class ConverterFormats : public Interop {
protected:
    CommandOutcome convert(const std::string& arguments) {
        return run_command("cd " + drive_.host_dir() + " && " + KSTV_CONVERTER + " " + arguments);
    }
    void copy_sample(const std::string& sample, const std::string& name) {
        write_file(name, read_host_bytes(std::string(KSTV_FORMAT_SAMPLES) + "/" + sample));
    }
};

TEST_F(ConverterFormats, ConvertsIffAndMacPaintThroughOtherFormatsAndBack) {
    const struct {
        const char* sample;
        const char* name;
        const char* other; // converted to this, then back
        const char* description;
    } cases[] = {{"iff/ilbm4.lbm", "ILBM.LBM", "ILBM.BMP", "13 x 7, 16 colours"},
                 {"iff/pbm8.lbm", "CHUNKY.LBM", "CHUNKY.PCX", "7 x 4, 256 colours"},
                 {"macpaint/macbin.mac", "PAGE.MAC", "PAGE.LBM", "576 x 720, 2 colours"}};
    for (const auto& c : cases) {
        copy_sample(c.sample, c.name);
        const CommandOutcome described = convert(std::string("-i ") + c.name);
        EXPECT_EQ(described.status, 0) << described.output;
        EXPECT_NE(described.output.find(c.description), std::string::npos) << described.output;
        // The way back needs the first format's extension under a new name, so that the source
        // stays for the comparison: "ILBM.LBM" gives "BACK.LBM".
        const std::string name = c.name, back = "BACK" + name.substr(name.find('.'));
        const CommandOutcome there = convert(std::string(c.name) + " " + c.other);
        const CommandOutcome again = convert(std::string(c.other) + " " + back);
        ASSERT_EQ(there.status, 0) << there.output;
        ASSERT_EQ(again.status, 0) << again.output;
        // The copy is compared with the source as ours gives them, after two conversions that must
        // lose nothing.
        EXPECT_EQ(ours(back), ours(c.name)) << c.name;
    }
}

TEST_F(ConverterFormats, ReportsTheModulesErrors) {
    copy_sample("iff/ilbm4.lbm", "COLOURS.LBM");
    Bytes cut = read_host_bytes(std::string(KSTV_FORMAT_SAMPLES) + "/macpaint/plain.mac");
    // Five bytes short is enough: the page's last rows cannot be completed, and the whole
    // conversion has to fail.
    cut.resize(cut.size() - 5);
    write_file("CUT.MAC", cut);
    // The second case fails on the writing side: the sample has 16 colours and a MacPaint page
    // holds two.
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {{"CUT.MAC OUT.BMP", "Bad data"}, {"COLOURS.LBM OUT.MAC", "Too many colours"}};
    for (const auto& c : cases) {
        const CommandOutcome outcome = convert(c.arguments);
        EXPECT_EQ(outcome.status, 1) << c.arguments;
        EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
    }
    // A failed conversion must leave no partial picture behind, even when it had rows to write
    // before the error came.
    EXPECT_TRUE(read_file("OUT.BMP").empty());
    EXPECT_TRUE(read_file("OUT.MAC").empty());
}

} // namespace
