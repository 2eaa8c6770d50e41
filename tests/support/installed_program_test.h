// Tests of the built program run as a user would run it: KSTV.EXE and the
// smoke tests' resource file (the headless driver) installed in a new
// temporary drive's folder for each test. The test program is made with
// kstv_installed_program_test, which defines the paths used here.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/host_bytes.h"
#include "tests/support/program_copy.h"
#include "tests/support/temp_drive.h"

class InstalledProgramTest : public ::testing::Test {
protected:
    TempDrive drive;

    void SetUp() override {
        std::filesystem::copy_file(KSTV_SMOKE_RESOURCES, drive.host("KSTV.RES"));
        const CommandOutcome set =
            install_program_copy(drive.host_dir(), KSTV_PROGRAM_PATH, SET_RESOURCE_PATH_TOOL);
        ASSERT_EQ(set.status, 0) << set.output;
    }

    CommandOutcome run_script(const std::string& script, const std::string& options = "",
                              const std::string& settings = "") {
        return run_program_script(drive.host_dir(), script, options, settings);
    }
    // What the headless driver logged during the last run.
    std::string log() { return read_host_file(drive.host("log")); }
};
