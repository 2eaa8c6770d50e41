// What a desktop window adds to the main loop: Ctrl shortcuts, the wheel
// over the canvas, dropped files and the title.
#include <string>

#include "app/canvas_view.h"
#include "app/main_loop.h"
#include "app/window_input.h"
#include "commands/command_state.h"
#include "paint/text_tool.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "platform/desktop_input.h"
#include "screen/screen_driver.h"
#include "tests/app/app_fixture.h"
#include "ui/menu_static.h"

namespace {

using WindowInputTest = AppTest;

Menu* ran_menu = nullptr;
int ran_entry = -1;
Menu* recorded_menu = nullptr;
void record_entry(uint16_t index, uint16_t) {
    ran_menu = recorded_menu;
    ran_entry = index;
}

struct CtrlCase {
    const char* name;
    uint16_t key; // the BIOS word of the Ctrl combination
    Menu* menu;
    uint16_t entry;
};

const CtrlCase ctrl_cases[] = {
    {"Ctrl+N New", 0x310E, &file_menu, file_new},   {"Ctrl+O Open", 0x180F, &file_menu, file_open},
    {"Ctrl+S Save", 0x1F13, &file_menu, file_save}, {"Ctrl+P Print", 0x1910, &file_menu, file_print},
    {"Ctrl+Q Quit", 0x1011, &file_menu, file_quit}, {"Ctrl+X Cut", 0x2D18, &edit_menu, edit_cut},
    {"Ctrl+C Copy", 0x2E03, &edit_menu, edit_copy}, {"Ctrl+V Paste", 0x2F16, &edit_menu, edit_paste},
};

// Each key runs its entry's handler, also while the entry is disabled
// (the handler decides, as for the Alt shortcuts), and the key is used up.
TEST_F(WindowInputTest, CtrlKeysRunTheirMenuEntriesHandlers) {
    for (const CtrlCase& c : ctrl_cases) {
        SCOPED_TRACE(c.name);
        start_program();
        set_entry_state(*c.menu, c.entry, marker_disabled);
        c.menu->entries[c.entry].handler = record_entry;
        recorded_menu = c.menu;
        ran_menu = nullptr;
        ran_entry = -1;
        bios_key_push(c.key);
        passes(1);
        EXPECT_EQ(ran_menu, c.menu);
        EXPECT_EQ(ran_entry, c.entry);
        EXPECT_FALSE(bios_key_waiting());
        TearDown();
        SetUp();
    }
}

// While text is typed the Ctrl keys belong to the text entry: they run no
// command.
TEST_F(WindowInputTest, CtrlKeysDuringTextEntryRunNoCommand) {
    start_program();
    open_picture(200, 150);
    file_menu.entries[file_save].handler = record_entry;
    ran_entry = -1;
    text_state.active = 1;
    bios_key_push(0x1F13); // Ctrl+S
    passes(1);
    text_state.active = 0;
    EXPECT_EQ(ran_entry, -1);
}

struct WheelCase {
    const char* name;
    uint8_t shift_flags;
    int16_t down, across;
};

Point centre(const Rect& r) {
    return {static_cast<int16_t>((r.left + r.right) / 2), static_cast<int16_t>((r.top + r.bottom) / 2)};
}

// Clicks on the arrow of a bar, one a pass, as the mouse gives them.
void click_arrows(const ScrollBar& bar, int clicks) {
    for (int i = 0; i < (clicks < 0 ? -clicks : clicks); ++i) {
        push_back_click(centre(clicks < 0 ? bar.first_arrow : bar.second_arrow));
        main_loop_pass();
    }
}

// Each notch steps the picture as a click on a scroll-bar arrow does;
// Shift turns the wheel horizontal.
TEST_F(WindowInputTest, TheWheelScrollsTheCanvasAsArrowClicksDo) {
    const WheelCase cases[] = {
        {"three notches down", 0, 3, 0},
        {"up at the top", 0, -1, 0},
        {"with left Shift, across", shift_left, 2, 0},
        {"a tilt across", 0, 0, 1},
    };
    for (const WheelCase& c : cases) {
        SCOPED_TRACE(c.name);
        start_program();
        open_picture(1000, 1000);
        ASSERT_TRUE(canvas_view.has_vertical && canvas_view.has_horizontal);
        bios_set_shift_flags(c.shift_flags);
        wheel_turned(c.across, c.down);
        passes(1);
        bios_set_shift_flags(0);
        const int16_t vertical = canvas_view.vertical.value, horizontal = canvas_view.horizontal.value;
        const Picture wheeled = screen();
        EXPECT_EQ(beeps(), 0);
        TearDown();
        SetUp();

        start_program();
        open_picture(1000, 1000);
        const bool across = c.shift_flags != 0 || c.across != 0;
        const int clicks = c.shift_flags != 0 ? c.down : across ? c.across : c.down;
        click_arrows(across ? canvas_view.horizontal : canvas_view.vertical, clicks);
        EXPECT_EQ(vertical, canvas_view.vertical.value);
        EXPECT_EQ(horizontal, canvas_view.horizontal.value);
        EXPECT_TRUE(wheeled == screen());
        TearDown();
        SetUp();
    }
}

// The arrows stop one short of the end, where the thumb reads the end.
TEST_F(WindowInputTest, TheWheelStopsAtTheEnd) {
    start_program();
    open_picture(1000, 1000);
    wheel_turned(0, 1000);
    passes(1);
    EXPECT_EQ(canvas_view.vertical.value, canvas_view.vertical.maximum);
    const Rect& w = canvas_place.window;
    EXPECT_EQ(screen_driver.get_pixel(w.left, w.top), picture_colour(0, canvas_view.vertical.maximum));
}

TEST_F(WindowInputTest, NotchesTurnedWithoutAPictureAreDropped) {
    start_program();
    wheel_turned(0, 5);
    passes(1);
    open_picture(1000, 1000);
    passes(1);
    EXPECT_EQ(canvas_view.vertical.value, 0);
}

struct TitleCase {
    const char* name;
    bool picture;
    const char* picture_name;
    int16_t modified;
    const char* title;
};

TEST_F(WindowInputTest, TheTitleNamesThePictureAndMarksUnsavedChanges) {
    const TitleCase cases[] = {
        {"no picture", false, "", 0, "Kestrane 256 \xE2\x80\x93 Untitled"},
        {"a new picture", true, "", 0, "Kestrane 256 \xE2\x80\x93 Untitled"},
        {"a new picture painted on", true, "", -1, "Kestrane 256 \xE2\x80\x93 Untitled *"},
        {"an opened picture", true, "CAT", 0, "Kestrane 256 \xE2\x80\x93 CAT.PCX"},
        {"an opened picture painted on", true, "CAT", -1, "Kestrane 256 \xE2\x80\x93 CAT.PCX *"},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.name);
        start_program();
        if (c.picture) open_picture(200, 150);
        set_current_file_type("PCX");
        std::string(c.picture_name).copy(picture_name, picture_name_size - 1);
        picture_name[std::string(c.picture_name).size()] = '\0';
        app_state.modified = c.modified;
        EXPECT_EQ(window_title(), c.title);
        TearDown();
        SetUp();
    }
}

} // namespace
