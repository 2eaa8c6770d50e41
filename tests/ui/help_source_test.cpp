// make_help_page: help page sources into "HELP" entries, and the sources it
// refuses.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/host_bytes.h"
#include "tests/support/run_command.h"
#include "tests/ui/help_entry.h"

namespace {

// Works in a temporary directory named after the process id, so that test processes running at the
// same time do not share files. TearDown deletes it with the source and the page, so neither
// carries over to a later test.
class HelpSourceTest : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kstv-help-source-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    CommandOutcome make(const std::string& source) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the command reads the file. Binary mode keeps each newline as the single byte
        // given.
        std::ofstream((dir / "page.txt").string(), std::ios::binary) << source;
        // A page from an earlier call must go first, or a refused source would seem to have
        // produced one.
        std::filesystem::remove(dir / "PAGE.HLP");
        return run_command(std::string(KSTV_MAKE_HELP_PAGE) + " " + (dir / "page.txt").string() + " " +
                           (dir / "PAGE.HLP").string());
    }
    std::vector<uint8_t> made() const { return read_host_bytes((dir / "PAGE.HLP").string()); }
};

TEST_F(HelpSourceTest, LinesAndLinksBecomeTheEntry) {
    struct Case {
        const char* source;
        std::vector<uint16_t> targets;
        const char* text; // '|' the phrase mark, '\r' the line end
    };
    const Case cases[] = {
        {"Title\n\nSee {the tools|7} and {colours|12}.\n",
         {7, 12},
         "Title\r\rSee |the tools| and |colours|."},
        {"no newline at the end", {}, "no newline at the end"},
        {"{a|0}{b|65535}\n\n", {0, 65535}, "|a||b|\r"}, // the last newline ends the file
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const CommandOutcome outcome = make(c.source);
        ASSERT_EQ(outcome.status, 0) << outcome.output;
        EXPECT_EQ(made(), help_entry(c.targets, c.text));
    }
}

TEST_F(HelpSourceTest, FaultySourcesMakeNoPage) {
    const std::string long_phrase(49, 'x');
    const std::string faulty[] = {
        "an {open link\n|3}",      "{no page}",   "{phrase|}",
        "{phrase|65536}",          "{phrase|-1}", "{|4}",
        "{" + long_phrase + "|1}", "a } alone",   "a | alone",
        "{outer {inner|1}|2}",     "tab\there",   "caf\xc3\xa9",
    };
    for (const std::string& source : faulty) {
        SCOPED_TRACE(source);
        const CommandOutcome outcome = make(source);
        EXPECT_NE(outcome.status, 0);
        EXPECT_NE(outcome.output.find("line 1"), std::string::npos) << outcome.output;
        EXPECT_FALSE(std::filesystem::exists(dir / "PAGE.HLP"));
    }
    // A phrase of 48 characters passes while the 49 above are refused, which fixes the limit from
    // both sides.
    EXPECT_EQ(make("{" + std::string(48, 'x') + "|1}").status, 0);
}

} // namespace
