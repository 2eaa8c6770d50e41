// Buttons and icon buttons as drawn and pressed.
#include <cstring>

#include "platform/dos_memory.h"
#include "screen/screen_driver.h"
#include "tests/ui/ui_fixture.h"
#include "ui/button.h"
#include "ui/icon_button.h"
#include "ui/icons.h"
#include "ui/window.h"

namespace {

using ButtonTest = UiTest;

TEST_F(ButtonTest, AButtonIsEightPixelsACharacterPlusSeventeenWideAndSixteenHigh) {
    start();
    const char* labels[] = {"", "Ok", "Cancel", "Function"};
    int16_t y = 20;
    for (const char* label : labels) {
        SCOPED_TRACE(label);
        const int n = static_cast<int>(std::strlen(label));
        Button b{};
        button_rect(b.rect, label, 40, y);
        add_button(desktop_window, b, label, control_enabled);
        const Picture s = screen();
        const int right = 40 + 8 * n + 16, bottom = y + 15;
        EXPECT_EQ(b.rect.right, right);
        EXPECT_EQ(b.rect.bottom, bottom);
        // The outline's corners are cut; nothing is drawn outside it.
        EXPECT_EQ(s.at(40, y), grey);
        EXPECT_EQ(s.at(41, y), black);
        EXPECT_EQ(s.at(right - 1, y), black);
        EXPECT_EQ(s.at(40, y + 1), black);
        EXPECT_EQ(s.at(right, bottom - 1), black);
        EXPECT_EQ(s.at(right - 1, bottom), black);
        EXPECT_EQ(s.at(right, bottom), grey);
        EXPECT_EQ(s.at(right + 1, y + 8), grey);
        EXPECT_EQ(s.at(40 + 8, bottom + 1), grey);
        // The bevel: light top-left, dark bottom-right.
        EXPECT_EQ(s.at(41, y + 1), light_grey);
        EXPECT_EQ(s.at(right - 1, bottom - 1), dark_grey);
        if (n > 0) {
            const Picture text = text_picture(label, white, grey);
            EXPECT_TRUE(crop(s, 48, y + 4, 48 + 8 * n - 1, y + 11) == text);
        }
        y = static_cast<int16_t>(y + 24);
    }
}

TEST_F(ButtonTest, PressingADisabledButtonBeepsAndLeavesTheScreenUnchanged) {
    start();
    Button on{}, off{};
    button_rect(on.rect, "Yes", 40, 20);
    add_button(desktop_window, on, "Yes", control_enabled);
    button_rect(off.rect, "No", 40, 60);
    add_button(desktop_window, off, "No", control_shown_disabled);
    const Picture drawn = screen();
    EXPECT_TRUE(crop(drawn, 48, 64, 63, 71) == text_picture("No", light_grey, grey));

    press_button(&off);
    press_button(nullptr);
    press_button(reinterpret_cast<Button*>(&desktop_window)); // a window, not a button
    EXPECT_EQ(beeps(), 3);
    EXPECT_TRUE(screen() == drawn);
}

TEST_F(ButtonTest, APressedButtonShowsABlackLabelOnAFlatFaceWhileHeld) {
    start("move 50 30\ndown\nsnap " + path("held.png") + "\nwait 2\nup\n");
    Button b{};
    button_rect(b.rect, "Yes", 40, 20);
    add_button(desktop_window, b, "Yes", control_enabled);
    const Picture drawn = screen();
    polls(2);
    press_button(&b);
    const Picture held = snapshot("held.png");
    ASSERT_EQ(held.width, screen_width);
    EXPECT_TRUE(crop(held, 48, 24, 71, 31) == text_picture("Yes", black, grey));
    EXPECT_EQ(held.at(41, 21), grey); // no bevel while held
    EXPECT_EQ(held.at(b.rect.right - 1, b.rect.bottom - 1), grey);
    EXPECT_TRUE(screen() == drawn);
    EXPECT_EQ(beeps(), 0);
}

// A 16 x 16 icon with a diagonal and a full top row.
struct TestIcon {
    uint8_t bytes[4 + 16 * 2] = {15, 0, 15, 0, 0xFF, 0xFF};
    TestIcon() {
        for (int r = 1; r < 16; ++r) bytes[4 + 2 * r + r / 8] = static_cast<uint8_t>(0x80 >> (r % 8));
    }
    bool bit(int r, int c) const { return (bytes[4 + 2 * r + c / 8] & (0x80 >> (c % 8))) != 0; }
};

int pressed_action_runs = 0;
uint16_t count_press() {
    ++pressed_action_runs;
    return 7;
}

TEST_F(ButtonTest, AFlatIconShownDisabledIsDrawnInvertedAndIgnoresPresses) {
    start("move 105 105\ndown\nsnap " + path("held.png") +
          "\nwait 2\nup\n"
          "move 205 105\ndown\nsnap " +
          path("flat.png") + "\nwait 2\nup\nmove 400 400\n");
    TestIcon icon;
    IconButton disabled{}, enabled{};
    pressed_action_runs = 0;
    ASSERT_TRUE(add_icon_button(desktop_window, disabled, 100, 100, icon.bytes, 0, count_press,
                                control_shown_disabled, 1));
    ASSERT_TRUE(
        add_icon_button(desktop_window, enabled, 200, 100, icon.bytes, 0, count_press, control_enabled, 1));
    const Picture drawn = screen();
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            ASSERT_EQ(drawn.at(100 + c, 100 + r), icon.bit(r, c) ? white : black) << r << "," << c;
            ASSERT_EQ(drawn.at(200 + c, 100 + r), icon.bit(r, c) ? black : white) << r << "," << c;
        }
    EXPECT_EQ(disabled.rect.right, 116);
    EXPECT_EQ(disabled.rect.bottom, 116);

    polls(2);
    EXPECT_EQ(press_icon_button(disabled), 1);
    polls(3); // the rest of that press
    EXPECT_EQ(pressed_action_runs, 0);
    EXPECT_TRUE(snapshot("held.png") == drawn);

    polls(2);
    EXPECT_EQ(press_icon_button(enabled), 7);
    EXPECT_EQ(pressed_action_runs, 1);
    const Picture flat = snapshot("flat.png");
    EXPECT_EQ(flat.at(200, 101), black); // inverted while held
    EXPECT_EQ(flat.at(201, 101), white);
    EXPECT_TRUE(screen() == drawn);
    polls(1);
    EXPECT_EQ(press_icon_button(enabled), 0); // the pointer is elsewhere now
    EXPECT_EQ(pressed_action_runs, 1);
}

TEST_F(ButtonTest, ThreeDimensionalIconsAreRaisedAndPressedWhenSelected) {
    start("move 105 105\ndown\nsnap " + path("held.png") + "\nwait 2\nup\n");
    TestIcon icon;
    IconButton raised{}, selected{};
    add_icon_button(desktop_window, raised, 100, 100, icon.bytes, 0, nullptr, control_enabled, 0);
    add_icon_button(desktop_window, selected, 200, 100, icon.bytes, 1, nullptr, control_enabled, 0);
    uint8_t* expect_raised = icon_raised(icon.bytes);
    uint8_t* expect_pressed = icon_pressed(icon.bytes);
    const Picture drawn = screen();
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            ASSERT_EQ(drawn.at(100 + c, 100 + r), expect_raised[4 + r * 16 + c]);
            ASSERT_EQ(drawn.at(200 + c, 100 + r), expect_pressed[4 + r * 16 + c]);
        }
    polls(2);
    EXPECT_EQ(press_icon_button(raised), 1);
    const Picture held = snapshot("held.png");
    EXPECT_TRUE(crop(held, 100, 100, 115, 115) == crop(drawn, 200, 100, 215, 115));
    EXPECT_TRUE(screen() == drawn);
    dos_free(expect_raised);
    dos_free(expect_pressed);
}

} // namespace
