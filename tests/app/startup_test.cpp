#include "app/startup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/directories.h"
#include "platform/dos_path.h"
#include "resources/config_block.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"
#include "tests/support/temp_drive.h"

namespace {

// What the stand-in steps saw, in order.
std::string step_log;
bool driver_present = true;
bool mouse_present = true;
bool resources_complete = true;

void log_step(const std::string& text) { step_log += text + " "; }

const StartupSteps recording_steps = {
    [] { log_step("brushes"); },
    [](DosHandle handle) { log_step(handle != 0 ? "load" : "load-without-file"); },
    [] {
        log_step("driver?");
        return driver_present;
    },
    [](uint16_t memory) { log_step("memory=" + std::to_string(memory)); },
    [](uint16_t* processor) {
        log_step("display");
        *processor = 486;
        return mouse_present;
    },
    [] { log_step("cursor"); },
    [] { log_step("menus"); },
    [] {
        log_step("check");
        return resources_complete;
    },
    [](const char* path) { log_step(std::string("open:") + path); },
    [](uint16_t function) { log_step("start=" + std::to_string(function)); },
    [] { log_step("loop"); },
    [] { log_step("close"); },
    [] { log_step("release"); },
    [] { log_step(resource_file != 0 ? "exit-screen" : "exit-screen-without-file"); },
};

class StartupTest : public ::testing::Test {
protected:
    TempDrive drive;
    ConfigBlock saved = config_block;

    void SetUp() override {
        step_log.clear();
        driver_present = mouse_present = resources_complete = true;
        set_resource_path("T:\\");
    }
    void TearDown() override { config_block = saved; }

    static void set_resource_path(const char* path) {
        std::memset(config_block.resource_path, 0, sizeof config_block.resource_path);
        std::strcpy(config_block.resource_path, path);
    }
    void make_resource_file(const std::string& dos_path) {
        ASSERT_TRUE(res_create(dos_path.c_str(), "startup test"));
    }

    // Runs start-up; returns the exit status, *output what it printed.
    static int run(std::vector<const char*> arguments, std::string* output) {
        arguments.insert(arguments.begin(), "KSTV.EXE");
        testing::internal::CaptureStdout();
        const int status =
            run_paint_program(static_cast<int>(arguments.size()), arguments.data(), recording_steps);
        *output = testing::internal::GetCapturedStdout();
        return status;
    }

    // Runs start-up without arguments from a host folder as the working
    // directory, which start-up captures as its directories.
    static int run_from(const std::filesystem::path& folder) {
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        dos_path_reset();
        std::string output;
        const int status = run({}, &output);
        std::filesystem::current_path(previous);
        dos_path_reset();
        return status;
    }
};

TEST_F(StartupTest, WithoutTheResourceFileStopsAtOnce) {
    std::string output;
    EXPECT_EQ(run({"/EMS"}, &output), 1);
    EXPECT_EQ(output, "Error opening the resource file.\n");
    EXPECT_EQ(step_log, "brushes ");
}

TEST_F(StartupTest, PathWithoutBackslashRunsIntoTheFileName) {
    std::filesystem::create_directory(drive.host("KST"));
    make_resource_file("T:\\KST\\KSTV.RES");
    set_resource_path("T:\\KST");
    std::string output;
    EXPECT_EQ(run({}, &output), 1);
    EXPECT_EQ(output, "Error opening the resource file.\n");
    set_resource_path("T:\\KST\\");
    EXPECT_EQ(run({}, &output), 0);
}

TEST_F(StartupTest, WithoutADriverIsUnconfiguredAndAppliesNoOption) {
    make_resource_file("T:\\KSTV.RES");
    driver_present = false;
    std::string output;
    EXPECT_EQ(run({"/DOS"}, &output), 1);
    EXPECT_EQ(output, "KST 256 hasn't been configured.\n");
    EXPECT_EQ(step_log, "brushes load driver? ");
    EXPECT_EQ(config_block.image_memory, saved.image_memory);
}

TEST_F(StartupTest, WithoutAMouseEndsBeforeTheMenus) {
    make_resource_file("T:\\KSTV.RES");
    mouse_present = false;
    std::string output;
    EXPECT_EQ(run({}, &output), 1);
    EXPECT_EQ(output, "Can't locate the mouse driver.\n");
    EXPECT_EQ(step_log.find("menus"), std::string::npos);
}

TEST_F(StartupTest, DamagedResourcesEndThroughTheExitScreen) {
    make_resource_file("T:\\KSTV.RES");
    resources_complete = false;
    std::string output;
    EXPECT_EQ(run({}, &output), 1);
    EXPECT_TRUE(step_log.ends_with("menus check close exit-screen ")) << step_log;
    EXPECT_EQ(resource_file, 0);
}

TEST_F(StartupTest, RunsEveryStepInOrderWithOptionsApplied) {
    make_resource_file("T:\\KSTV.RES");
    std::string output;
    EXPECT_EQ(run({"PIC.PCX", "/dosxyz", "/ABT"}, &output), 0);
    EXPECT_EQ(output, "");
    EXPECT_EQ(step_log,
              "brushes load driver? memory=1 display cursor menus check open:PIC.PCX "
              "loop close release exit-screen ");
    EXPECT_EQ(config_block.processor, 486);
    EXPECT_EQ(config_block.startup_function, 3);
}

TEST_F(StartupTest, AFileNameAfterAnOptionIsNotOpened) {
    make_resource_file("T:\\KSTV.RES");
    std::string output;
    EXPECT_EQ(run({"/NEW", "PIC.PCX"}, &output), 0);
    EXPECT_NE(step_log.find("start=1 loop"), std::string::npos) << step_log;
    EXPECT_EQ(step_log.find("open:"), std::string::npos);
}

TEST_F(StartupTest, DirectoriesOfARootHaveOneBackslash) {
    make_resource_file("T:\\KSTV.RES");
    EXPECT_EQ(run_from(drive.host_dir()), 0);
    EXPECT_STREQ(picture_dir, "T:\\");
    EXPECT_STREQ(support_dir, "T:\\");
}

TEST_F(StartupTest, DirectoriesTooDeepForTheFieldsStartAtTheRoot) {
    make_resource_file("T:\\KSTV.RES");
    std::filesystem::path deep = drive.host_dir();
    for (int level = 0; level < 20; ++level) deep /= "LEVEL" + std::to_string(level);
    std::filesystem::create_directories(deep);
    EXPECT_EQ(run_from(deep), 0);
    EXPECT_STREQ(picture_dir, "T:\\");
}

} // namespace
