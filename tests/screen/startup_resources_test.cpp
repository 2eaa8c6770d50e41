// The start-up pass over a resource file, on files made entry by entry.
#include "resources/startup_resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_memory.h"
#include "resources/resource_file.h"
#include "tests/drivers/driver_fixture.h"
#include "tests/support/resource_files.h"
#include "tests/support/temp_drive.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Item {
    const char* type;
    uint32_t id;
    Bytes data;
};

Bytes text(const std::string& s) { return {s.begin(), s.end()}; }

Bytes driver_entry(const char* signature, uint16_t width, const char* name) {
    const KstvScreenTable table = make_table(width, 200, name);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&table);
    return sealed_part_entry(signature, kstv_part_screen_driver, Bytes(bytes, bytes + sizeof table),
                             read_host_bytes(KSTV_HEADLESS_DRIVER));
}

// A square one-bit icon of the size, rows of the byte.
Bytes icon(uint16_t size, uint8_t byte, int missing = 0) {
    Bytes b(4 + size * ((size + 7) / 8) - missing, byte);
    b[0] = b[2] = static_cast<uint8_t>(size - 1);
    b[1] = b[3] = 0;
    return b;
}

Bytes format(const char* name, const char* extension) {
    Bytes b = text("QUILIFMT");
    b.resize(8 + 114 + 100, 0);
    std::strcpy(reinterpret_cast<char*>(b.data()) + 8 + 50, name);
    std::strcpy(reinterpret_cast<char*>(b.data()) + 8 + 46, extension);
    return b;
}

Bytes font(uint8_t family, size_t size = 900) {
    Bytes b(size, 0);
    if (size > 33) b[33] = family;
    return b;
}

Bytes message(const std::string& s, size_t length = 43) {
    Bytes b(length, 0);
    std::memcpy(b.data(), s.data(), std::min(s.size(), length));
    return b;
}

class StartupResourcesTest : public ::testing::Test {
protected:
    TempDrive drive;
    StartupResources found{};
    DosHandle handle = 0;

    void load(const std::vector<Item>& items) {
        const std::string path = drive.dos("KSTV.RES");
        ASSERT_TRUE(res_create(path.c_str(), "test"));
        handle = res_open(path.c_str());
        ASSERT_NE(handle, 0);
        for (const Item& item : items)
            ASSERT_TRUE(res_append(handle, item.type, item.id, static_cast<uint16_t>(item.data.size()),
                                   item.data.data()));
        startup_resources_clear(found);
        EXPECT_TRUE(load_startup_resources(handle, found));
    }
    void TearDown() override {
        startup_resources_release(found);
        if (handle != 0) res_close(handle);
    }
};

TEST_F(StartupResourcesTest, TheLastDriverEntryDecides) {
    load({{"VGAD", 1, driver_entry("QUILKSTC", 320, "first")},
          {"VGAD", 2, driver_entry("QUILKSTC", 640, "second")}});
    ASSERT_NE(found.driver_part, nullptr);
    EXPECT_EQ(found.driver_table->screen_width, 640);
    EXPECT_STREQ(found.driver_table->name, "second");
    // The bound driver keeps its colours in the loaded table image.
    ASSERT_TRUE(screen_driver_install(found.driver_table, found.driver_part));
    screen_driver.set_grey(77);
    EXPECT_EQ(found.driver_table->grey, 77);
    screen_driver = {};
}

TEST_F(StartupResourcesTest, ABadLastDriverEntryLeavesNoDriver) {
    struct Case {
        const char* name;
        Bytes last;
    };
    Bytes short_entry = driver_entry("QUILKSTC", 320, "short");
    short_entry.resize(8 + 272);
    Bytes wrong_count = driver_entry("QUILKSTC", 320, "count");
    wrong_count[8] = 33;
    Bytes no_object = driver_entry("QUILKSTC", 320, "object");
    no_object.resize(8 + 272 + 500);
    Bytes damaged = driver_entry("QUILKSTC", 320, "damaged");
    damaged[8 + 272 + 0x20] ^= 0x08; // the object's program header offset, after sealing
    const Case cases[] = {{"signature", driver_entry("QUILKSTX", 320, "sig")},
                          {"short", short_entry},
                          {"entry count", wrong_count},
                          {"truncated object", no_object},
                          {"damaged object", damaged},
                          {"refused header", driver_entry("QUILKSTC", 5, "tiny")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load({{"VGAD", 1, driver_entry("QUILKSTC", 320, "good")}, {"VGAD", 2, c.last}});
        EXPECT_EQ(found.driver_part, nullptr);
        EXPECT_EQ(found.driver_table, nullptr);
        startup_resources_release(found);
        res_close(handle);
        handle = 0;
    }
}

TEST_F(StartupResourcesTest, IconsAreKeptByIdInvertedAndCheckedAgainstTheirSize) {
    load({{"ICON", 0, icon(16, 0x0F)},
          {"ICON", 17, icon(8, 0xAA)},
          {"ICON", 18, icon(16, 0)}, // no such icon
          {"ICON", 3, icon(16, 0x01)},
          {"ICON", 3, icon(16, 0x02)},    // the later one stays
          {"ICON", 5, icon(16, 0x01, 1)}, // a byte short of its rows
          {"ICON", 6, Bytes{1, 0}}});
    ASSERT_NE(found.icons[0], nullptr);
    EXPECT_EQ(found.icons[0][0], 15); // header untouched
    EXPECT_EQ(found.icons[0][4], 0xF0);
    EXPECT_EQ(found.icons[0][4 + 31], 0xF0);
    ASSERT_NE(found.icons[17], nullptr);
    EXPECT_EQ(found.icons[17][4], 0x55);
    ASSERT_NE(found.icons[3], nullptr);
    EXPECT_EQ(found.icons[3][4], 0xFD);
    EXPECT_EQ(found.icons[5], nullptr);
    EXPECT_EQ(found.icons[6], nullptr);
}

TEST_F(StartupResourcesTest, AtMostTwentyFormatsAreRegistered) {
    std::vector<Item> items;
    items.push_back({"IFMT", 0x10007, format("PC Paintbrush", "PCX")});
    items.push_back({"IFMT", 2, text("QUILXXXX")}); // not a module
    Bytes cut = format("Cut short", "CUT");
    cut.resize(8 + 113);
    items.push_back({"IFMT", 2, cut}); // its header would run into the next entry
    for (uint32_t id = 3; id < 25; ++id) items.push_back({"IFMT", id, format("Other", "OTH")});
    load(items);
    EXPECT_EQ(found.format_count, 20);
    EXPECT_STREQ(found.formats[0].name, "PC Paintbrush");
    EXPECT_STREQ(found.formats[0].extension, "PCX");
    EXPECT_EQ(found.formats[0].resource_id, 7);
    EXPECT_EQ(found.formats[19].resource_id, 21);
}

TEST_F(StartupResourcesTest, BrushesMenusAndTheAboutPicture) {
    Bytes brushes(300, 0);
    for (size_t i = 0; i < brushes.size(); ++i) brushes[i] = static_cast<uint8_t>(i);
    load({{"BRSH", 0, brushes},
          {"BRSH", 1, Bytes(287, 0xEE)}, // too short to be a brush set
          {"MENU", 1, text("old")},
          {"MENU", 1, text("File menu")},
          {"MENU", 4, text("no such menu")},
          {"UNI_", 5, text("picture")},
          {"UNI_", 9, text("picture")}});
    ASSERT_TRUE(found.brushes_found);
    EXPECT_EQ(found.brushes[0], 0);
    EXPECT_EQ(found.brushes[287], 31);
    EXPECT_EQ(found.menus[0].data, nullptr);
    ASSERT_NE(found.menus[1].data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(found.menus[1].data), found.menus[1].length), "File menu");
    EXPECT_EQ(found.about_picture_id, 9u);
}

TEST_F(StartupResourcesTest, WithoutAboutPictureTheIdStaysUnset) {
    load({{"MENU", 0, text("Desk")}});
    EXPECT_EQ(found.about_picture_id, startup_no_about_picture);
}

TEST_F(StartupResourcesTest, FontsCountEveryEntryButListEachFamilyOnce) {
    std::vector<Item> items = {{"FONT", 1, font(7)},
                               {"FONT", 2, font(7)},
                               {"FONT", 3, font(9)},
                               {"FONT", 4, font(11, 100)}, // header cut short
                               {"FONT", 5, font(0)}};
    for (uint8_t family = 20; family < 80; ++family) items.push_back({"FONT", family, font(family)});
    load(items);
    EXPECT_EQ(found.font_count, 65);
    const auto* list = reinterpret_cast<const char*>(found.family_list);
    ASSERT_EQ(std::strlen(list), 49u);
    EXPECT_EQ(list[0], 7);
    EXPECT_EQ(list[1], 9);
    EXPECT_EQ(list[2], 20);
    EXPECT_EQ(list[48], 66);
    EXPECT_EQ(found.family_list[49], 0);
    EXPECT_EQ(found.family_list[50], 0);
}

TEST_F(StartupResourcesTest, TextsMustFitTheirSlots) {
    load({{"TEXT", 0, message("Replaced")},
          {"TEXT", 1, message("Too short", 42)},
          {"TEXT", 2, message("Too long", 44)},
          {"TEXT", 119, message("No such slot")},
          {"TEXT", 0x10003, message("High word")},
          {"TEXT", 4, message(std::string(42, 'x'))}, // no NUL within the slot
          {"TEXT", 118, message(std::string(41, 'y'))}});
    EXPECT_TRUE(found.message_found[0]);
    EXPECT_STREQ(found.messages[0], "Replaced");
    for (int id : {1, 2, 3, 4}) EXPECT_FALSE(found.message_found[id]) << id;
    EXPECT_TRUE(found.message_found[118]);
    EXPECT_EQ(std::string(found.messages[118]), std::string(41, 'y'));
}

} // namespace

namespace {

// The entries the build makes: the table image as the installer and the
// program read it, and a driver that serves it.
TEST(BuiltResourceFiles, DriverEntriesHaveTheTableLayoutAndLoad) {
    struct Expected {
        uint32_t id;
        uint16_t width, height;
        const char* name;
    };
    TempDrive drive;
    const std::string library = drive.dos("KSTVDRVR.RES");
    std::filesystem::copy_file(KSTV_DRIVER_LIBRARY, drive.host("KSTVDRVR.RES"));
    const DosHandle handle = res_open(library.c_str());
    ASSERT_NE(handle, 0);
    const Expected entries[] = {{1, 640, 480, "SDL 640 x 480"},
                                {2, 800, 600, "SDL 800 x 600"},
                                {3, 1024, 768, "SDL 1024 x 768"},
                                {4, 640, 480, "Headless 640 x 480"},
                                {5, 1280, 720, "SDL 1280 x 720"},
                                {6, 1280, 1024, "SDL 1280 x 1024"},
                                {7, 1920, 1080, "SDL 1920 x 1080"},
                                // 0 x 0: the size of the desktop, filled in when loaded
                                {8, 0, 0, "SDL desktop size"}};
    for (const Expected& e : entries) {
        SCOPED_TRACE(e.name);
        uint16_t length = 0;
        auto* data = static_cast<uint8_t*>(res_load("VGAD", e.id, handle, &length));
        ASSERT_NE(data, nullptr);
        ASSERT_GT(length, 8 + KSTV_SCREEN_DRIVER_NAME_END);
        EXPECT_EQ(std::memcmp(data, "QUILKSTC", 8), 0);
        KstvScreenTable table{};
        std::memcpy(&table, data + 8, sizeof table);
        EXPECT_EQ(table.entry_count, 34);
        EXPECT_EQ(table.screen_width, e.width);
        EXPECT_EQ(table.screen_height, e.height);
        EXPECT_EQ(table.bit_masks[0], 0x80);
        EXPECT_EQ(table.bit_masks[7], 0x01);
        EXPECT_STREQ(table.name, e.name);
        dos_free(data);
    }
    res_close(handle);

    // The test resource file's headless driver loads and opens.
    std::filesystem::copy_file(KSTV_HEADLESS_RES, drive.host("KSTV.RES"));
    const DosHandle resources = res_open(drive.dos("KSTV.RES").c_str());
    ASSERT_NE(resources, 0);
    StartupResources found{};
    startup_resources_clear(found);
    ASSERT_TRUE(load_startup_resources(resources, found));
    ASSERT_TRUE(screen_driver_install(found.driver_table, found.driver_part));
    EXPECT_EQ(screen_driver.open(0, 0, 632, 472), 486);
    screen_driver.close();
    screen_driver = {};
    startup_resources_release(found);
    res_close(resources);
}

} // namespace
