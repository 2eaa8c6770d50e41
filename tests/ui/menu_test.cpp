// Menus on the headless screen: tracking in both modes, shortcuts, the
// "MENU" texts and the colour marks.
#include <cstring>
#include <string>
#include <vector>

#include "platform/bios_keyboard.h"
#include "tests/ui/ui_fixture.h"
#include "ui/icons.h"
#include "ui/font_glyph.h"
#include "ui/menu.h"
#include "ui/menu_colour.h"
#include "ui/menu_layout.h"
#include "ui/menu_replace.h"
#include "ui/menu_static.h"

namespace {

struct Call {
    uint16_t index, buttons;
    bool operator==(const Call&) const = default;
};
std::vector<Call> calls;
void record(uint16_t index, uint16_t buttons) { calls.push_back({index, buttons}); }

// Menu 0: a text list (enabled, disabled, separator, enabled); menu 1: an
// icon grid of three cells in two columns, so the last row is half empty.
class MenuTest : public UiTest {
protected:
    MenuEntry list_entries[4] = {{" First       ", record, nullptr},
                                 {".Second      ", record, nullptr},
                                 {".___________ ", record, nullptr},
                                 {" Fourth      ", record, nullptr}};
    MenuCell cells[3] = {};
    MenuEntry grid_entries[3] = {};
    Menu list = {4, menu_text_list, 0, 0, " List", nullptr, list_entries};
    Menu grid = {3, menu_icon_grid, 2, 2, " Grid", nullptr, grid_entries};

    void SetUp() override {
        UiTest::SetUp();
        calls.clear();
        for (int i = 0; i < 3; ++i) {
            cells[i] = {cell_icon, 0, nullptr, check_mark_icon, {0, 0, 0}};
            grid_entries[i] = {" ", record, &cells[i]};
        }
    }
    void TearDown() override {
        reset_static_menus();
        for (Menu* menu : static_menus)
            for (uint16_t i = 0; i < menu->count; ++i) menu->entries[i].handler = nullptr;
        UiTest::TearDown();
    }
    void bar(uint16_t mode) {
        clear_menu_bar();
        set_menu_mode(mode);
        ASSERT_TRUE(add_menu(list));
        ASSERT_TRUE(add_menu(grid));
        draw_menu_bar();
    }
};

// List entries: 0 at y 15, 1 at 25, 2 at 35, 3 at 45 (x 16 to 119). Grid
// cells: 0 at (90, 20), 1 at (123, 20), 2 at (90, 53); (123, 53) is past
// the last entry.
struct TrackCase {
    const char* name;
    uint16_t mode;
    Point click;
    const char* script;
    std::vector<Call> expected;
};

TEST_F(MenuTest, TrackingChoosesOnlyWhatTheRulesAllow) {
    const TrackCase cases[] = {
        {"pull-down release on an entry", 1, {20, 4}, "drag 20 4 40 45", {{3, 0}}},
        {"pull-down release outside", 1, {20, 4}, "move 20 4\ndown\nmove 40 45\nmove 300 300\nup", {}},
        {"pull-down release on a disabled entry", 1, {20, 4}, "drag 20 4 40 25", {}},
        {"pull-down release on a separator", 1, {20, 4}, "drag 20 4 40 35", {}},
        {"pull-down grid cell with the right button", 1, {84, 4}, "drag 84 4 90 53 R", {{2, 2}}},
        {"pull-down grid position past the last entry", 1, {84, 4}, "drag 84 4 123 53", {}},
        {"drop-down opening press chooses nothing", 2, {20, 4}, "drag 20 4 40 45\nwait 3\nclick 300 300", {}},
        {"drop-down next press inside chooses", 2, {20, 4}, "click 20 4\nwait 3\nclick 40 15", {{0, 0}}},
        {"drop-down press past the last cell keeps it open",
         2,
         {84, 4},
         "click 84 4\nclick 123 53\nwait 3\nclick 123 20 R",
         {{1, 2}}},
        {"drop-down disabled entry runs nothing", 2, {20, 4}, "click 20 4\nclick 40 25", {}},
    };
    for (const TrackCase& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        start(c.script);
        bar(c.mode);
        const Picture before = screen();
        track_menu(c.click);
        EXPECT_EQ(calls, c.expected);
        // The menu's window is closed, restoring the screen, before any handler.
        EXPECT_TRUE(screen() == before);
        TearDown();
        SetUp();
    }
}

TEST_F(MenuTest, APressRightOfTheLastTitleOpensNothing) {
    start("drag 150 4 150 30");
    bar(1);
    const Picture before = screen();
    track_menu({150, 4});
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(screen() == before);
}

TEST_F(MenuTest, AnOpenListShowsEnabledDisabledAndCheckedEntries) {
    start("move 20 4\ndown\nwait 1\nsnap " + path("open.png") + "\nup");
    list_entries[0].text[0] = marker_checked;
    bar(1);
    polls(2); // the press that the main loop has read
    track_menu({20, 4});
    const Picture open = snapshot("open.png");
    ASSERT_EQ(open.width, screen_width);
    // A checked entry shows its marker at the left edge; enabled and
    // disabled texts start 8 pixels in, black and grey on white.
    EXPECT_TRUE(crop(open, 16, 12, 16 + 8 * 6 - 1, 19) == text_picture("\xFB"
                                                                       "First",
                                                                       black, white));
    EXPECT_TRUE(crop(open, 24, 22, 24 + 8 * 6 - 1, 29) == text_picture("Second", grey, white));
    EXPECT_TRUE(crop(open, 24, 42, 24 + 8 * 6 - 1, 49) == text_picture("Fourth", black, white));
    // The black frame one pixel outside the area.
    EXPECT_EQ(open.at(15, 30), black);
    EXPECT_EQ(open.at(121, 30), black);
}

TEST_F(MenuTest, ShortcutsRunEntriesWhateverTheirStateAndLeaveOrdinaryKeys) {
    start();
    clear_menu_bar();
    add_menu(desk_menu);
    add_menu(file_menu);
    file_menu.entries[file_open].handler = record;
    file_menu.entries[file_close].handler = record;
    ASSERT_EQ(file_menu.entries[file_close].text[0], marker_disabled);

    bios_key_push(0x2C00); // Alt+Z: Close, disabled
    menu_shortcut();
    bios_key_push(0x1800); // Alt+O
    menu_shortcut();
    EXPECT_EQ(calls, (std::vector<Call>{{file_close, 0}, {file_open, 0}}));

    bios_key_push(0x1E61); // an ordinary 'a' stays waiting
    menu_shortcut();
    EXPECT_TRUE(bios_key_waiting());
    EXPECT_EQ(bios_key_read(), 0x1E61);

    bios_key_push(0x3B00); // F1: not an Alt key, dropped
    menu_shortcut();
    EXPECT_FALSE(bios_key_waiting());
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(MenuTest, MenuResourcesReplaceTextsAndCutOverlongOnes) {
    std::vector<uint8_t> record(21 + 22 * 2, 0);
    const char title[] = " Bureau-and-more";               // 16 characters: cut to 12
    std::memcpy(record.data() + 8, title, 13);             // fills the field without a NUL
    std::memcpy(record.data() + 21, " Presse-papier", 14); // 14 characters, no NUL
    std::memcpy(record.data() + 43, " Ecran", 7);
    replace_menu_texts(0, record.data(), static_cast<uint16_t>(record.size()));
    EXPECT_STREQ(desk_menu.title, " Bureau-and-");
    EXPECT_STREQ(desk_menu.entries[0].text, " Presse-papie");
    EXPECT_STREQ(desk_menu.entries[1].text, " Ecran");
    // Entries past the end of the record keep their texts; counts stay.
    EXPECT_STREQ(desk_menu.entries[2].text, " Help \4H     ");
    EXPECT_EQ(desk_menu.count, 5);

    reset_static_menus();
    replace_menu_texts(4, record.data(), static_cast<uint16_t>(record.size()));
    for (const Menu* menu : static_menus) EXPECT_STRNE(menu->title, " Bureau-and-");
    EXPECT_STREQ(desk_menu.title, " Desk");
}

// Colour 200 is given a white swatch and colour 100 a black one (the
// screen shows the indices through the grey ramp).
TEST_F(MenuTest, SwatchMarksAreAndedOnLightSwatchesAndInvertedAndOredOnDarkOnes) {
    start();
    uint8_t palette[768] = {};
    std::memset(palette + 3 * 200, 255, 3);
    uint16_t left = 200, right = 100;
    build_colour_menu(palette, record, &left, &right);
    clear_menu_bar();
    add_menu(colour_menu);
    const Rect area = menu_area(colour_menu, 0);
    draw_menu_entries(colour_menu, area);
    const Picture s = screen();
    const auto cell = [&](int i) {
        return Point{static_cast<int16_t>(area.left + 9 * (i % 8) + 1),
                     static_cast<int16_t>(area.top + 9 * (i / 8) + 1)};
    };
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool f = (font_glyph('F')[y] & (0x80 >> x)) != 0;
            const bool b = (font_glyph('B')[y] & (0x80 >> x)) != 0;
            EXPECT_EQ(s.at(cell(200).x + x, cell(200).y + y), f ? 0 : 200) << x << "," << y;
            EXPECT_EQ(s.at(cell(100).x + x, cell(100).y + y), b ? 255 : 100) << x << "," << y;
        }
    // An unmarked swatch is its colour, from the background image.
    EXPECT_EQ(s.at(cell(37).x + 3, cell(37).y + 3), 37);
    // Both colours on one swatch: "*".
    right = 200;
    draw_menu_entries(colour_menu, area);
    const Picture both = screen();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(both.at(cell(200).x + x, cell(200).y + y),
                      (font_glyph('*')[y] & (0x80 >> x)) != 0 ? 0 : 200);
}

} // namespace
