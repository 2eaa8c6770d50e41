#include "installer/driver_install.h"
#include "installer/driver_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos_memory.h"
#include "resources/resource_file.h"
#include "tests/installer/installer_fixtures.h"

namespace {

class DriverListTest : public ::testing::Test {
protected:
    TempDrive drive;
    std::string library_path = drive.dos("KSTVDRVR.RES");
    std::string resources_path = drive.dos("KSTV.RES");
    DriverList list{};
    DosHandle library = 0;
    DosHandle resources = 0;

    void open_library(const std::vector<FixtureEntry>& entries, const DriverKind& kind) {
        write_resource_file(library_path, entries);
        library = res_open(library_path.c_str());
        ASSERT_NE(library, 0);
        ASSERT_TRUE(build_driver_list(library, kind, &list));
    }
    void open_resources(const std::vector<FixtureEntry>& entries) {
        write_resource_file(resources_path, entries);
        resources = res_open(resources_path.c_str());
        ASSERT_NE(resources, 0);
    }
    void close_files() {
        if (library != 0) res_close(library);
        if (resources != 0) res_close(resources);
        library = resources = 0;
    }
    // By value: the packed list entries cannot be bound to references.
    uint32_t id_of(uint16_t index) const { return list.entries[index].id; }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (uint16_t i = 0; i < list.count; ++i) result.emplace_back(list.entries[i].name);
        return result;
    }
    void TearDown() override {
        dos_set_memory_budget(0);
        free_driver_list(&list);
        close_files();
    }
};

TEST_F(DriverListTest, ListsDriversOfTheKindWithTheirSignatureAfterNone) {
    open_library({{"VGAD", 4, screen_driver_data("Alpha 640")},
                  {"ICON", 0, "not a driver"},
                  {"VGAD", 5, screen_driver_data("Other", "QUILXXXX")},
                  {"PDRV", 6, printer_driver_data("A printer")},
                  {"VGAD", 7, "QUILKSTC short"},
                  {"VGAD", 9, screen_driver_data("Beta 800")}},
                 screen_driver_kind);
    EXPECT_EQ(names(), (std::vector<std::string>{"None", "Alpha 640", "Beta 800"}));
    EXPECT_EQ(id_of(0), driver_none_id);
    EXPECT_EQ(id_of(1), 4u);
    EXPECT_EQ(id_of(2), 9u);
    const uint16_t reserved = list.entries[2].reserved;
    EXPECT_EQ(reserved, 0);
}

TEST_F(DriverListTest, PrinterNamesComeFromTheirOwnOffset) {
    open_library({{"VGAD", 0, screen_driver_data("Alpha 640")}, {"PDRV", 3, printer_driver_data("Needle 9")}},
                 printer_driver_kind);
    EXPECT_EQ(names(), (std::vector<std::string>{"None", "Needle 9"}));
}

TEST_F(DriverListTest, AnEmptyLibraryOffersOnlyNone) {
    open_library({}, screen_driver_kind);
    EXPECT_EQ(names(), (std::vector<std::string>{"None"}));
}

TEST_F(DriverListTest, NoMemoryForTheListFails) {
    write_resource_file(library_path, {{"VGAD", 0, screen_driver_data("Alpha 640")}});
    library = res_open(library_path.c_str());
    ASSERT_NE(library, 0);
    dos_set_memory_budget(16);
    EXPECT_FALSE(build_driver_list(library, screen_driver_kind, &list));
    EXPECT_EQ(list.count, 0);
}

struct InstalledCase {
    const char* what;
    std::vector<FixtureEntry> resources;
    uint16_t expected;
};

TEST_F(DriverListTest, TheInstalledDriverIsFoundByNameWithoutRegardToCase) {
    open_library({{"VGAD", 0, screen_driver_data("Alpha 640")}, {"VGAD", 1, screen_driver_data("Beta 800")}},
                 screen_driver_kind);
    const InstalledCase cases[] = {
        {"matching name", {{"VGAD", 1, screen_driver_data("Beta 800")}}, 2},
        {"other case", {{"VGAD", 1, screen_driver_data("ALPHA 640")}}, 1},
        {"unknown name", {{"VGAD", 1, screen_driver_data("Gamma")}}, 0},
        {"nothing installed", {{"ICON", 0, "x"}}, 0},
        {"only id 1 counts", {{"VGAD", 0, screen_driver_data("Beta 800")}}, 0},
        {"bad signature", {{"VGAD", 1, screen_driver_data("Beta 800", "QUILXXXX")}}, 0},
    };
    for (const InstalledCase& c : cases) {
        open_resources(c.resources);
        EXPECT_EQ(find_installed_driver(resources, screen_driver_kind, list), c.expected) << c.what;
        res_close(resources);
        resources = 0;
    }
}

TEST_F(DriverListTest, TheInstalledPrinterIsTheFirstOfItsType) {
    open_library({{"PDRV", 0, printer_driver_data("Needle 9")},
                  {"PDRV", 1, printer_driver_data("Needle 24 with long name")}},
                 printer_driver_kind);
    open_resources({{"PDRV", 7, printer_driver_data("needle 24 with long name")},
                    {"PDRV", 0, printer_driver_data("Needle 9")}});
    EXPECT_EQ(find_installed_driver(resources, printer_driver_kind, list), 2);
}

struct InstallCase {
    const char* what;
    uint16_t chosen;
    std::vector<FixtureEntry> expected;
};

TEST_F(DriverListTest, InstallingReplacesTheDriverAndAppendsItAtTheEnd) {
    const std::string alpha = screen_driver_data("Alpha 640");
    const std::string beta = screen_driver_data("Beta 800");
    const FixtureEntry icon{"ICON", 0, "icon"};
    const FixtureEntry other_vgad{"VGAD", 0, "kept"};
    const InstallCase cases[] = {
        {"another driver", 2, {icon, other_vgad, {"VGAD", 1, beta}}},
        {"the same driver again", 1, {icon, other_vgad, {"VGAD", 1, alpha}}},
        {"None", 0, {icon, other_vgad}},
    };
    open_library({{"VGAD", 10, alpha}, {"VGAD", 11, beta}}, screen_driver_kind);
    for (const InstallCase& c : cases) {
        write_resource_file(resources_path, {{"VGAD", 1, alpha}, icon, other_vgad});
        resources = res_open(resources_path.c_str());
        ASSERT_NE(resources, 0);
        EXPECT_EQ(install_driver(resources, library, screen_driver_kind, list.entries[c.chosen]),
                  DriverInstallResult::done)
            << c.what;
        res_close(resources);
        resources = 0;
        EXPECT_EQ(read_resource_file(resources_path), c.expected) << c.what;
    }
}

TEST_F(DriverListTest, APrinterIsInstalledWithIdZero) {
    const std::string needle = printer_driver_data("Needle 9");
    open_library({{"PDRV", 5, needle}}, printer_driver_kind);
    open_resources({{"PDRV", 3, printer_driver_data("Old")}});
    EXPECT_EQ(install_driver(resources, library, printer_driver_kind, list.entries[1]),
              DriverInstallResult::done);
    close_files();
    EXPECT_EQ(read_resource_file(resources_path), (std::vector<FixtureEntry>{{"PDRV", 0, needle}}));
}

TEST_F(DriverListTest, AFailedInstallKeepsTheInstalledDriver) {
    const std::string alpha = screen_driver_data("Alpha 640");
    open_library({{"VGAD", 10, alpha}, {"VGAD", 11, screen_driver_data("Beta 800")}}, screen_driver_kind);
    open_resources({{"VGAD", 1, alpha}});

    dos_set_memory_budget(8);
    EXPECT_EQ(install_driver(resources, library, screen_driver_kind, list.entries[2]),
              DriverInstallResult::no_memory);
    dos_set_memory_budget(0);

    DriverListEntry vanished = list.entries[2];
    vanished.id = 99;
    EXPECT_EQ(install_driver(resources, library, screen_driver_kind, vanished),
              DriverInstallResult::not_found);
    close_files();
    EXPECT_EQ(read_resource_file(resources_path), (std::vector<FixtureEntry>{{"VGAD", 1, alpha}}));
}

TEST(DriverInstallMessages, EachFailureHasItsMessage) {
    EXPECT_STREQ(driver_install_message(DriverInstallResult::not_found),
                 " Error finding new resource for %s");
    EXPECT_STREQ(driver_install_message(DriverInstallResult::no_memory), " Memory allocation error");
    EXPECT_STREQ(driver_install_message(DriverInstallResult::read_error),
                 " Error getting new resource for %s");
    EXPECT_STREQ(driver_install_message(DriverInstallResult::write_error),
                 " Error writing new resource to %s");
}

} // namespace
