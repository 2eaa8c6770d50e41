// The built paint program, run as a user would from its folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "resources/resource_file.h"
#include "tests/support/temp_drive.h"

namespace {

struct Outcome {
    int status;
    std::string output;
};

Outcome run_command(const std::string& command) {
    Outcome outcome{-1, ""};
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return outcome;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) outcome.output += buffer;
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

class ProgramTest : public ::testing::Test {
protected:
    TempDrive drive;
    std::string program = drive.host("KSTV.EXE");

    void SetUp() override {
        std::filesystem::copy_file(KSTV_PROGRAM_PATH, program);
        const Outcome set = run_command(std::string(SET_RESOURCE_PATH_TOOL) + " " + program + " " +
                                        drive.host_dir());
        ASSERT_EQ(set.status, 0) << set.output;
    }
    Outcome run_program() { return run_command("cd " + drive.host_dir() + " && ./KSTV.EXE"); }
};

TEST_F(ProgramTest, WithoutResourceFileSaysSoAndFails) {
    const Outcome outcome = run_program();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, "Error opening the resource file.\n");
}

TEST_F(ProgramTest, WithoutScreenDriverIsUnconfigured) {
    ASSERT_TRUE(res_create(drive.dos("KSTV.RES").c_str(), "no driver"));
    const Outcome outcome = run_program();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, "KST 256 hasn't been configured.\n");
}

TEST(ProgramFolder, TooDeepForTheResourcePathIsReachedThroughDriveK) {
    TempDrive drive;
    std::filesystem::path deep = drive.host_dir();
    for (int level = 0; level < 10; ++level) deep /= "FOLDER" + std::to_string(level);
    std::filesystem::create_directories(deep);
    const std::string program = (deep / "KSTV.EXE").string();
    std::filesystem::copy_file(KSTV_PROGRAM_PATH, program);
    const Outcome set =
        run_command(std::string(SET_RESOURCE_PATH_TOOL) + " " + program + " " + deep.string());
    ASSERT_EQ(set.status, 0) << set.output;
    EXPECT_NE(set.output.find("K:\\"), std::string::npos) << set.output;
    ASSERT_TRUE(res_create(drive.dos("FOLDER0\\FOLDER1\\FOLDER2\\FOLDER3\\FOLDER4\\FOLDER5\\"
                                     "FOLDER6\\FOLDER7\\FOLDER8\\FOLDER9\\KSTV.RES")
                               .c_str(),
                           "deep"));
    const std::string start = "cd " + deep.string() + " && ";
    EXPECT_EQ(run_command(start + "./KSTV.EXE").output, "Error opening the resource file.\n");
    EXPECT_EQ(run_command(start + "KSTV_DRIVE_K=" + deep.string() + " ./KSTV.EXE").output,
              "KST 256 hasn't been configured.\n");
}

} // namespace
