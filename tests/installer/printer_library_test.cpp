// The built printer driver library on the installer's printer page: its
// drivers are listed by name and the chosen one lands in KSTV.RES whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "installer/driver_install.h"
#include "installer/driver_list.h"
#include "platform/dos_memory.h"
#include "resources/resource_file.h"
#include "tests/installer/installer_fixtures.h"

namespace {

class PrinterLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            write_host_bytes(drive.host("KSTVPDR.RES"), read_host_bytes(KSTV_DIST_DIR "/KSTVPDR.RES")));
        library = res_open(drive.dos("KSTVPDR.RES").c_str());
        ASSERT_NE(library, 0);
        ASSERT_TRUE(build_driver_list(library, printer_driver_kind, &list));
    }
    void TearDown() override {
        free_driver_list(&list);
        if (library != 0) res_close(library);
    }
    TempDrive drive;
    DosHandle library = 0;
    DriverList list{};
};

TEST_F(PrinterLibraryTest, ListsTheEpsonAndPostScriptDrivers) {
    std::vector<std::string> names;
    for (uint16_t i = 0; i < list.count; ++i) names.emplace_back(list.entries[i].name);
    EXPECT_EQ(names, (std::vector<std::string>{"None", "Epson ESC/P 24-pin", "PostScript colour"}));
}

TEST_F(PrinterLibraryTest, ChosenDriverIsCopiedIntoTheResourceFile) {
    write_resource_file(drive.dos("KSTV.RES"), {{"TEXT", 1, "text"}});
    const DosHandle resources = res_open(drive.dos("KSTV.RES").c_str());
    ASSERT_NE(resources, 0);
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(install_driver(resources, library, printer_driver_kind, list.entries[2]),
              DriverInstallResult::done);
    uint16_t installed_length = 0, library_length = 0;
    void* installed = res_load("PDRV", resource_any_id, resources, &installed_length);
    void* original = res_load("PDRV", 2, library, &library_length);
    res_close(resources);
    ASSERT_NE(installed, nullptr);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(installed_length, library_length);
    EXPECT_EQ(std::memcmp(installed, original, library_length), 0);
    dos_free(installed);
    dos_free(original);
}

} // namespace
