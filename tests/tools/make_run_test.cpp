// `make run` hands the program its ARGS unchanged: the README's example line
// run as written, and words that the shell would otherwise expand. A
// stand-in KSTV.EXE prints each argument it was given in brackets.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/run_command.h"

namespace {

// The command of the README that starts with `make run ARGS=`.
std::string readme_run_example() {
    std::ifstream readme(std::string(KSTV_SOURCE_DIR) + "/README.md");
    std::stringstream text;
    text << readme.rdbuf();
    const std::string all = text.str();
    const size_t start = all.find("`make run ARGS=");
    if (start == std::string::npos) return "";
    return all.substr(start + 1, all.find('`', start + 1) - start - 1);
}

class MakeRunTest : public ::testing::Test {
protected:
    std::filesystem::path build =
        std::filesystem::temp_directory_path() / ("kstv-make-run-" + std::to_string(::getpid()));

    void SetUp() override {
        std::filesystem::create_directories(build / "dist");
        const std::string program = (build / "dist" / "KSTV.EXE").string();
        std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done\n";
        ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    }
    void TearDown() override { std::filesystem::remove_all(build); }

    // Runs the make command line in the source folder; `-o build` keeps make
    // from building, so only the run step is under test.
    CommandOutcome run_make(const std::string& command) {
        return run_command("cd " + std::string(KSTV_SOURCE_DIR) + " && " + command +
                           " -s -o build BUILD=" + build.string());
    }
};

TEST_F(MakeRunTest, ReadmeExampleReachesTheProgramIntact) {
    const std::string example = readme_run_example();
    ASSERT_EQ(example, R"(make run ARGS="C:\\HOME\\PICS\\PICTURE.PCX /FUL")");
    const CommandOutcome outcome = run_make(example);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output, "[C:\\HOME\\PICS\\PICTURE.PCX]\n[/FUL]\n");
}

TEST_F(MakeRunTest, PatternsAndQuotesAreNotExpanded) {
    const CommandOutcome outcome = run_make(R"(make run ARGS='*.PCX  C:\A\B.PCX "x"')");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output, "[*.PCX]\n[C:\\A\\B.PCX]\n[\"x\"]\n");
}

} // namespace
