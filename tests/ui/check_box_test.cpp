// Check boxes, labels and text boxes.
#include "platform/dos_memory.h"
#include "tests/ui/ui_fixture.h"
#include "ui/check_box.h"
#include "ui/icons.h"
#include "ui/label.h"
#include "ui/text_box.h"
#include "ui/window.h"

namespace {

using CheckBoxTest = UiTest;

// Compares the 10 x 10 check rendered by render with the screen at (x, y).
void expect_check(const Picture& s, int x, int y, const uint8_t* icon, uint8_t* (*render)(const uint8_t*)) {
    uint8_t* image = render(icon);
    ASSERT_NE(image, nullptr);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c) ASSERT_EQ(s.at(x + c, y + r), image[4 + r * 10 + c]) << r << "," << c;
    dos_free(image);
}

TEST_F(CheckBoxTest, TheBoxTheLabelAndTheCheckAsDrawn) {
    start();
    CheckBox checked{}, unchecked{}, disabled{};
    add_check_box(desktop_window, checked, 100, 100, "Anamorphic", 1, control_enabled);
    add_check_box(desktop_window, unchecked, 100, 130, "On", 0, control_enabled);
    add_check_box(desktop_window, disabled, 100, 160, "Off", 1, control_shown_disabled);
    EXPECT_EQ(checked.rect.left, 99);
    EXPECT_EQ(checked.rect.top, 99);
    EXPECT_EQ(checked.rect.right, 100 + 8 * 10 + 26);
    EXPECT_EQ(checked.rect.bottom, 110);
    const Picture s = screen();
    struct Pixel {
        int x, y;
        uint8_t colour;
    };
    // The unchecked box, its corner at (99, 129).
    const Pixel pixels[] = {
        {99, 129, white},      {112, 129, grey},      {99, 142, grey},        {112, 142, dark_grey},
        {112, 130, dark_grey}, {100, 142, dark_grey}, {105, 135, light_grey}, {113, 135, grey},
        {99, 159, white},      {105, 165, grey}, // disabled: a grey face, and no check
    };
    for (const Pixel& p : pixels) EXPECT_EQ(s.at(p.x, p.y), p.colour) << p.x << "," << p.y;
    expect_check(s, 100, 100, check_mark_icon, icon_on_face);
    EXPECT_TRUE(crop(s, 128, 102, 128 + 8 * 10 - 1, 109) == text_picture("Anamorphic", black, light_grey));
    EXPECT_TRUE(crop(s, 128, 162, 128 + 23, 169) == text_picture("Off", grey, light_grey));
}

TEST_F(CheckBoxTest, PressingTheLabelSinksTheBoxUntilReleaseWithoutChangingIt) {
    start("move 180 104\ndown\nsnap " + path("held.png") + "\nwait 2\nup\nmove 300 300\n");
    CheckBox box{};
    add_check_box(desktop_window, box, 100, 100, "Anamorphic", 1, control_enabled);
    const Picture drawn = screen();
    polls(2);
    press_check_box(box);
    const Picture held = snapshot("held.png");
    EXPECT_EQ(held.at(99, 99), dark_grey);
    EXPECT_EQ(held.at(112, 112), white);
    EXPECT_EQ(held.at(99, 112), grey);
    // The pressed check ORed over the grey face: black pixels take the grey.
    uint8_t* image = icon_plain(pressed_check_mark_icon);
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            ASSERT_EQ(held.at(100 + c, 100 + r), image[4 + r * 10 + c] | grey) << r << "," << c;
    dos_free(image);
    EXPECT_TRUE(screen() == drawn);
    EXPECT_EQ(box.checked, 1);

    polls(1); // the pointer leaves: a press there does nothing
    press_check_box(box);
    EXPECT_TRUE(screen() == drawn);
}

TEST_F(CheckBoxTest, LabelsAndTextBoxes) {
    start();
    Label on{}, off{};
    add_label(desktop_window, on, 40, 40, "Minimum:", control_enabled);
    add_label(desktop_window, off, 40, 60, "Maximum:", 0);
    TextBox box{};
    add_text_box(desktop_window, box, 200, 40, 6, "12", static_cast<uint16_t>(-1));
    const Picture s = screen();
    EXPECT_TRUE(crop(s, 40, 40, 103, 47) == text_picture("Minimum:", black, light_grey));
    EXPECT_TRUE(crop(s, 40, 60, 103, 67) == text_picture("Maximum:", grey, light_grey));
    EXPECT_EQ(box.rect.left, 197);
    EXPECT_EQ(box.rect.top, 37);
    EXPECT_EQ(box.rect.right, 200 + 48 + 2);
    EXPECT_EQ(box.rect.bottom, 50);
    EXPECT_EQ(s.at(197, 37), black);
    EXPECT_EQ(s.at(250, 50), black);
    EXPECT_EQ(s.at(251, 50), grey);
    EXPECT_EQ(s.at(240, 45), white);
    EXPECT_TRUE(crop(s, 200, 40, 215, 47) == text_picture("12", black, white));
}

} // namespace
