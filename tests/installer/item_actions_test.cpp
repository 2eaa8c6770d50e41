#include "installer/item_actions.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/installer/installer_fixtures.h"

namespace {

enum Item : int {
    default_printer,
    printer_port,
    new_width,
    new_depth,
    macbinary,
    iff,
    tiff,
    gif,
    full_screen,
    startup,
    default_type,
    save_screen_type,
    palette_ext,
    brush_ext,
    small_airbrush,
    large_airbrush,
    menu_type,
    image_memory,
    drive_map,
    resource_path
};

uint16_t word_of(const ConfigBlock& block, int item) {
    uint16_t value = 0;
    std::memcpy(&value, reinterpret_cast<const char*>(&block) + defaults_items[item].offset, 2);
    return value;
}

void set_word(ConfigBlock& block, int item, uint16_t value) {
    std::memcpy(reinterpret_cast<char*>(&block) + defaults_items[item].offset, &value, 2);
}

TEST(DefaultsItems, LabelsFitTheRightAlignedColumnAndEditsFitTheirFields) {
    for (const DefaultsItem& item : defaults_items) {
        EXPECT_LE(std::strlen(item.label), size_t{defaults_label_width}) << item.label;
        if (item.kind == ItemKind::text || item.kind == ItemKind::path) {
            EXPECT_LT(item.edit_width + (item.kind == ItemKind::path ? 1 : 0), item.field_size) << item.label;
        }
    }
    EXPECT_STREQ(defaults_items[resource_path].label, "Path to KST.RES:");
    EXPECT_EQ(defaults_items[resource_path].offset, offsetof(ConfigBlock, resource_path));
    EXPECT_EQ(defaults_items[gif].offset, offsetof(ConfigBlock, gif_flags));
}

struct ShownCase {
    int item;
    uint16_t value;
    const char* shown;
};

TEST(DefaultsItems, WordValuesAreShownInTheirForms) {
    const ShownCase cases[] = {
        {default_printer, 0, " LaserJet 75 DPI   "},
        {default_printer, 8, " Dot matrix        "},
        {default_printer, 9, ""},
        {printer_port, 2, " LPT3"},
        {printer_port, 3, ""},
        {new_width, 640, " 640"},
        {new_width, 65535, " 65535"},
        {macbinary, 0, " YES "},
        {macbinary, 1, " YES "},
        {macbinary, 2, " NO  "},
        {iff, 1, " NO  "},
        {tiff, 0x0010, " NO  "},
        {tiff, 0x0001, " YES "},
        {gif, 0, " NO  "},
        {gif, 0x1000, " YES "},
        {full_screen, 0, " NO  "},
        {full_screen, 1, " YES "},
        {startup, 3, " ABOUT "},
        {startup, 0, " NONE  "},
        {menu_type, 0, ""},
        {menu_type, 1, " PULL DOWN "},
        {menu_type, 2, " DROP DOWN "},
        {image_memory, 1, " DOS "},
        {image_memory, 3, " EMS "},
        {image_memory, 0, ""},
    };
    for (const ShownCase& c : cases) {
        ConfigBlock block = shipped_block();
        set_word(block, c.item, c.value);
        EXPECT_EQ(item_shown_value(block, defaults_items[c.item]), c.shown)
            << defaults_items[c.item].label << " " << c.value;
    }
}

TEST(DefaultsItems, TextsAreShownWithinTheirFields) {
    ConfigBlock block = shipped_block();
    EXPECT_EQ(item_shown_value(block, defaults_items[resource_path]), " C:\\KST\\");
    // A damaged block without a terminator shows the field and no more.
    std::memcpy(block.palette_ext, "ABCD", 4);
    EXPECT_EQ(item_shown_value(block, defaults_items[palette_ext]), " ABCD");
}

struct ToggleCase {
    int item;
    uint16_t before;
    uint16_t after;
};

TEST(DefaultsItems, EnterStepsChoicesAndFlipsOnlyTheItemsBit) {
    const ToggleCase cases[] = {
        {default_printer, 0, 1}, {default_printer, 8, 0},     {default_printer, 9, 9},
        {printer_port, 2, 0},    {printer_port, 7, 7},        {macbinary, 1, 3},
        {macbinary, 3, 1},       {macbinary, 0xFFFF, 0xFFFD}, {iff, 0x00F0, 0x00F1},
        {tiff, 0x0011, 0x0001},  {gif, 0x0001, 0x1001},       {full_screen, 0, 0xFFFF},
        {full_screen, 1, 0},     {full_screen, 0xFFFF, 0},    {startup, 3, 0},
        {startup, 1, 2},         {menu_type, 0, 0},           {menu_type, 1, 2},
        {menu_type, 2, 1},       {image_memory, 3, 1},        {image_memory, 0, 0},
    };
    for (const ToggleCase& c : cases) {
        ConfigBlock block = shipped_block();
        set_word(block, c.item, c.before);
        ConfigBlock expected = block;
        set_word(expected, c.item, c.after);
        item_toggle(block, defaults_items[c.item]);
        EXPECT_EQ(std::memcmp(&block, &expected, sizeof block), 0)
            << defaults_items[c.item].label << " from " << c.before << " gave " << word_of(block, c.item);
    }
}

struct NumberCase {
    int item;
    const char* typed;
    uint16_t stored;
};

TEST(DefaultsItems, EditedNumbersAreKeptOnlyInsideTheirRange) {
    const NumberCase cases[] = {
        {new_width, "40000", 640},   {new_width, "32", 32},     {new_width, "31", 640},
        {new_width, "32759", 32759}, {new_width, "32760", 640}, {new_width, "", 640},
        {new_width, "abc", 640},     {new_width, "800x", 800},  {new_depth, "-100", 480},
        {small_airbrush, "2", 6},    {small_airbrush, "3", 3},  {small_airbrush, "47", 47},
        {large_airbrush, "48", 12},
    };
    for (const NumberCase& c : cases) {
        ConfigBlock block = shipped_block();
        item_store_edit(block, defaults_items[c.item], c.typed);
        EXPECT_EQ(word_of(block, c.item), c.stored) << defaults_items[c.item].label << " '" << c.typed << "'";
    }
}

struct TextCase {
    int item;
    const char* typed;
    const char* stored;
};

TEST(DefaultsItems, EditedTextsAreStoredInUpperCaseAndPathsEndInABackslash) {
    const TextCase cases[] = {
        {default_type, "gif", "GIF"},
        {default_type, "", "PCX"},
        {drive_map, "acd", "ACD"},
        {resource_path, "c:\\pics", "C:\\PICS\\"},
        {resource_path, "d:\\x\\", "D:\\X\\"},
        {resource_path, "", "\\"},
    };
    for (const TextCase& c : cases) {
        ConfigBlock block = shipped_block();
        const DefaultsItem& item = defaults_items[c.item];
        item_store_edit(block, item, c.typed);
        EXPECT_EQ(item_edit_text(block, item), c.stored) << item.label << " '" << c.typed << "'";
    }
}

TEST(DefaultsItems, AnEmptyPathIsFilledFromTheDirectoryWhenItFits) {
    ConfigBlock block = shipped_block();
    EXPECT_TRUE(fill_resource_path(block, "C:\\OTHER"));
    EXPECT_STREQ(block.resource_path, "C:\\KST\\"); // a set path stays

    block.resource_path[0] = '\0';
    EXPECT_TRUE(fill_resource_path(block, "C:\\WORK\\KST"));
    EXPECT_STREQ(block.resource_path, "C:\\WORK\\KST\\");

    block.resource_path[0] = '\0';
    EXPECT_TRUE(fill_resource_path(block, "C:\\"));
    EXPECT_STREQ(block.resource_path, "C:\\");

    const std::string fits = "C:\\" + std::string(76, 'D'); // 79 + backslash = 80
    block.resource_path[0] = '\0';
    EXPECT_TRUE(fill_resource_path(block, fits));
    EXPECT_EQ(std::string(block.resource_path), fits + "\\");

    const ConfigBlock before_long = [] {
        ConfigBlock empty = shipped_block();
        empty.resource_path[0] = '\0';
        return empty;
    }();
    block = before_long;
    EXPECT_FALSE(fill_resource_path(block, fits + "D"));
    EXPECT_EQ(std::memcmp(&block, &before_long, sizeof block), 0);
}

} // namespace
