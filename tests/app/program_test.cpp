// The built paint program, run as a user would from its folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "resources/resource_file.h"
#include "tests/drivers/driver_fixture.h"
#include "tests/support/program_copy.h"
#include "tests/support/resource_files.h"
#include "tests/support/temp_drive.h"

namespace {

class ProgramTest : public ::testing::Test {
protected:
    TempDrive drive;

    void SetUp() override {
        const CommandOutcome set =
            install_program_copy(drive.host_dir(), KSTV_PROGRAM_PATH, SET_RESOURCE_PATH_TOOL);
        ASSERT_EQ(set.status, 0) << set.output;
    }
    CommandOutcome run_program() { return run_command("cd " + drive.host_dir() + " && ./KSTV.EXE"); }
};

TEST_F(ProgramTest, WithoutResourceFileSaysSoAndFails) {
    const CommandOutcome outcome = run_program();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, "Error opening the resource file.\n");
}

TEST_F(ProgramTest, WithoutScreenDriverIsUnconfigured) {
    ASSERT_TRUE(res_create(drive.dos("KSTV.RES").c_str(), "no driver"));
    const CommandOutcome outcome = run_program();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, "KST 256 hasn't been configured.\n");
}

// The shipped SDL window driver with no display: the driver's message,
// then the start-up failure of a display that does not open.
TEST_F(ProgramTest, WithoutADisplayNamesTheHeadlessDriverAndTheInstallerAndFails) {
    std::filesystem::copy_file(KSTV_RESOURCES, drive.host("KSTV.RES"));
    const CommandOutcome outcome =
        run_command("cd " + drive.host_dir() + " && env -u DISPLAY -u WAYLAND_DISPLAY ./KSTV.EXE");
    EXPECT_EQ(outcome.status, 1);
    for (const char* part : {"The SDL screen driver needs a display", "headless screen driver", "./installer",
                             "Can't locate the mouse driver.\n"})
        EXPECT_NE(outcome.output.find(part), std::string::npos) << part << " in " << outcome.output;
}

// KSTV.RES with the headless driver's entry as the build seals it, then
// one byte changed at a fixed place: the program refuses the driver as it
// refuses a missing one, instead of handing the bytes to the dynamic loader.
TEST_F(ProgramTest, ADamagedScreenDriverIsRefusedAsUnconfigured) {
    const KstvScreenTable table = make_table(640, 480, "Headless 640 x 480");
    const auto* table_bytes = reinterpret_cast<const uint8_t*>(&table);
    const std::vector<uint8_t> good =
        sealed_part_entry(KSTV_SCREEN_DRIVER_SIGNATURE, kstv_part_screen_driver,
                          {table_bytes, table_bytes + sizeof table}, read_host_bytes(KSTV_HEADLESS_DRIVER));
    const size_t object_at = 8 + KSTV_SCREEN_DRIVER_HEADER_SIZE;
    struct Damage {
        const char* what;
        size_t at; // in the entry's data
    };
    const Damage cases[] = {
        {"none", 0},
        {"screen width", 8 + 154},
        {"digest", 8 + KSTV_SCREEN_DRIVER_DIGEST_AT},
        {"program header offset", object_at + 0x20},
        {"middle of the object", object_at + (good.size() - object_at) / 2},
        {"last byte", good.size() - 1},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        std::vector<uint8_t> entry = good;
        if (d.at != 0) entry[d.at] ^= 0x5A;
        ASSERT_TRUE(make_resource_file(drive.dos("KSTV.RES").c_str(), "one driver",
                                       {{"VGAD", 1, static_cast<uint16_t>(entry.size()), entry.data()}}));
        const CommandOutcome outcome =
            run_program_script(drive.host_dir(), "key Alt+Q\nwait 5\nkey Enter\nwait 5\n", "");
        if (d.at == 0) {
            // The sealed driver runs: Quit reaches the exit screen.
            EXPECT_NE(outcome.output.find("Kestrane 256 version"), std::string::npos) << outcome.output;
        } else {
            EXPECT_EQ(outcome.status, 1);
            EXPECT_EQ(outcome.output, "KST 256 hasn't been configured.\n");
        }
    }
}

TEST(ProgramFolder, TooDeepForTheResourcePathIsReachedThroughDriveK) {
    TempDrive drive;
    std::filesystem::path deep = drive.host_dir();
    for (int level = 0; level < 10; ++level) deep /= "FOLDER" + std::to_string(level);
    std::filesystem::create_directories(deep);
    const CommandOutcome set = install_program_copy(deep.string(), KSTV_PROGRAM_PATH, SET_RESOURCE_PATH_TOOL);
    ASSERT_EQ(set.status, 0) << set.output;
    EXPECT_NE(set.output.find("K:\\"), std::string::npos) << set.output;
    ASSERT_TRUE(res_create(drive
                               .dos("FOLDER0\\FOLDER1\\FOLDER2\\FOLDER3\\FOLDER4\\FOLDER5\\"
                                    "FOLDER6\\FOLDER7\\FOLDER8\\FOLDER9\\KSTV.RES")
                               .c_str(),
                           "deep"));
    const std::string start = "cd " + deep.string() + " && ";
    EXPECT_EQ(run_command(start + "./KSTV.EXE").output, "Error opening the resource file.\n");
    EXPECT_EQ(run_command(start + "KSTV_DRIVE_K=" + deep.string() + " ./KSTV.EXE").output,
              "KST 256 hasn't been configured.\n");
}

} // namespace
