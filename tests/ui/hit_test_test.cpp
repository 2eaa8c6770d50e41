// The hit test, the finders, the edit-field focus rule and dialog_keys.
#include "platform/bios_keyboard.h"
#include "tests/ui/ui_fixture.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/dialog_keys.h"
#include "ui/edit_field.h"
#include "ui/hit_test.h"
#include "ui/icon_button.h"
#include "ui/icons.h"
#include "ui/list.h"
#include "ui/scroll_bar.h"
#include "ui/text_box.h"
#include "ui/window.h"

namespace {

// A dialog with one control of each kind that is hit.
struct Dialog {
    // The finders return the addresses of these members, so the window refers to the records
    // themselves. A Dialog must therefore stay in place while its window is open, and the tests
    // call close_window before it goes out of scope.
    WindowRecord window{};
    Button ok{}, cancel{};
    IconButton icon{};
    TextBox text{};
    List list{};
    ScrollBar bar{};
    CheckBox check{};
    EditField field{};
    char field_text[8] = "abc";

    // Opens the window first and adds nothing when that fails. first_enabled sets only the state
    // of "Ok", so a test can show the first button disabled while "Cancel" stays usable.
    bool open(uint16_t first_enabled = control_enabled) {
        if (!open_window(window, {20, 40, 400, 300}, window_light_grey)) return false;
        button_rect(ok.rect, "Ok", 30, 270); // (30, 270, 62, 285)
        add_button(window, ok, "Ok", first_enabled);
        button_rect(cancel.rect, "Cancel", 80, 270); // (80, 270, 144, 285)
        add_button(window, cancel, "Cancel", control_enabled);
        add_icon_button(window, icon, 30, 50, arrow_up_icon, 0, nullptr, control_enabled, 0);
        add_text_box(window, text, 60, 60, 5, "tb", static_cast<uint16_t>(-1)); // (57, 57, 102, 70)
        add_list(window, list, 120, 60, 8, 3, 2, 0, nullptr);                   // (118, 58, 202, 92)
        add_vscroll(window, bar, 220, 50, 100, 0, 10, 0, control_enabled);
        add_check_box(window, check, 30, 120, "On", 0, control_enabled); // (29, 119, 72, 130)
        add_edit_field(window, field, 60, 200, 7, field_text, nullptr, control_enabled);
        return true; // frame (57, 197, 118, 210)
    }
};

using HitTestTest = UiTest;

TEST_F(HitTestTest, EachControlAddsItsBitsInsideItsHitRectangle) {
    start();
    Dialog d;
    ASSERT_TRUE(d.open());
    // No menu is added here, so the bar's rectangle is set by hand. Its bottom edge is excluded,
    // so (300, 12) already lies below it.
    menu_bar_rect = {0, 0, 640, 12};
    struct Case {
        int16_t x, y;
        uint16_t bits;
    };
    // Many points lie on either side of an edge, as left and top belong to a control and right and
    // bottom do not: the 16-pixel icon at (30, 50) is hit at (45, 65) and missed at (46, 66). A
    // scroll bar also reports the part pressed. Its thumb stands near the first arrow here, so y =
    // 70 is the thumb and y = 100 the track after it.
    const Case cases[] = {
        {5, 5, hit_menu_bar},
        {300, 5, hit_menu_bar},
        {300, 12, 0}, // above the window
        {30, 270, kind_button},
        {62, 285, 0},
        {61, 284, kind_button}, // right/bottom excluded
        {100, 275, kind_button},
        {30, 50, kind_icon_button},
        {45, 65, kind_icon_button},
        {46, 66, 0},
        {57, 57, kind_text_box},
        {102, 60, 0},
        {118, 58, kind_list},
        {201, 91, kind_list},
        {202, 60, 0},
        {29, 119, kind_check_box},
        {71, 125, kind_check_box},
        {72, 125, 0},
        {57, 197, kind_edit_field},
        {117, 209, kind_edit_field},
        {118, 205, 0},
        {225, 55, kind_vscroll | hit_first_arrow},
        {225, 140, kind_vscroll | hit_second_arrow},
        {225, 70, kind_vscroll | hit_thumb},
        {225, 100, kind_vscroll | hit_track_after},
        {235, 100, 0}, // the bar's right edge is excluded
        {300, 250, 0}, // inside the window, on no control
        {10, 100, 0},  // outside the window
    };
    for (const Case& c : cases) EXPECT_EQ(hit_test({c.x, c.y}, d.window), c.bits) << c.x << "," << c.y;
    close_window(d.window);
}

TEST_F(HitTestTest, FindersSkipDisabledControlsButTheBitsStay) {
    start();
    Dialog d;
    ASSERT_TRUE(d.open(control_shown_disabled));
    // The flags are changed in the records after drawing. Both 0 and control_shown_disabled are
    // used, so the finders are seen to refuse either value.
    d.bar.enabled = control_shown_disabled;
    d.check.enabled = 0;
    d.field.enabled = 0;
    d.icon.enabled = control_shown_disabled;
    EXPECT_EQ(hit_test({40, 275}, d.window), kind_button);
    EXPECT_EQ(find_button({40, 275}, d.window), nullptr);
    EXPECT_EQ(find_button({90, 275}, d.window), &d.cancel);
    EXPECT_EQ(find_scroll_bar({225, 100}, d.window), nullptr);
    EXPECT_EQ(find_check_box({30, 120}, d.window), nullptr);
    EXPECT_EQ(find_edit_field({60, 200}, d.window), nullptr);
    EXPECT_EQ(find_icon_button({35, 55}, d.window), nullptr);
    EXPECT_EQ(find_list({130, 70}, d.window), &d.list); // lists have no enabled flag
    // The list ends at y = 92, so this miss comes from the position and not from a flag.
    EXPECT_EQ(find_list({130, 95}, d.window), nullptr);
    close_window(d.window);
}

TEST_F(HitTestTest, APressMovesTheEditFieldFocusAndCaret) {
    start();
    Dialog d;
    ASSERT_TRUE(d.open());
    d.field.focus = 1;
    d.field.caret = 3;
    draw_edit_field(d.field);
    // The frame starts at x = 57, so the caret after three 8-pixel characters is at 57 + 24 + 2 =
    // 83.
    const int caret_x = d.field.frame.left + 8 * 3 + 2;
    ASSERT_EQ(screen().at(caret_x, 205), black);

    EXPECT_EQ(hit_test({10, 100}, d.window), 0); // outside the window: the focus stays
    EXPECT_EQ(d.field.focus, 1);

    EXPECT_EQ(hit_test({300, 250}, d.window), 0); // inside, on nothing: the focus goes
    EXPECT_EQ(d.field.focus, 0);
    EXPECT_EQ(screen().at(caret_x, 205), white);

    // Inside the field the caret takes the clicked column, at most the length.
    struct Case {
        int16_t x;
        int16_t caret;
    };
    // Columns are 8 pixels wide and counted from the frame's left edge at 57: x = 64 is 7 pixels
    // in and still column 0, while 65 is column 1. At 110 the column would be 6, but the length of
    // "abc" holds the caret at 3.
    for (const Case c : {Case{57, 0}, Case{64, 0}, Case{65, 1}, Case{81, 3}, Case{110, 3}}) {
        EXPECT_EQ(hit_test({c.x, 203}, d.window), kind_edit_field);
        EXPECT_EQ(d.field.caret, c.caret) << c.x;
    }
    close_window(d.window);
}

TEST_F(HitTestTest, FocusEditFieldNeedsThePointerInsideTheFrame) {
    start("move 70 203\nmove 300 250\n");
    Dialog d;
    ASSERT_TRUE(d.open());
    // Each poll takes one move of the script: the first puts the pointer inside the frame (57,
    // 197, 118, 210), the second outside. The focus is cleared in between, so the 0 at the end
    // shows that the second call did not set it.
    polls(1);
    focus_edit_field(d.field);
    EXPECT_EQ(d.field.focus, 1);
    d.field.focus = 0;
    polls(1);
    focus_edit_field(d.field);
    EXPECT_EQ(d.field.focus, 0);
    close_window(d.window);
}

TEST_F(HitTestTest, EnterAndEscPushClicksOnTheFirstAndSecondButtonAndReachTheEditField) {
    start();
    struct Case {
        uint16_t bios_word;
        uint16_t first_enabled;
        int16_t x, y; // the pushed-back click, -1 for none
        const char* text;
        int found; // the button the finder returns there: 0 none, 1 Ok, 2 Cancel
    };
    // The pushed click lands one pixel inside the button's top left corner: "Ok" at (30, 270)
    // gives (31, 271), "Cancel" at (80, 270) gives (81, 271).
    const Case cases[] = {
        {0x1C0D, control_enabled, 31, 271, "abc", 1},        // Enter: the first button
        {0x011B, control_enabled, 81, 271, "abc", 2},        // Esc: the second
        {0x1C0D, control_shown_disabled, 31, 271, "abc", 0}, // pushed, but not found
        {0x1E61, control_enabled, -1, -1, "abca", 0},        // "a": only the edit field
    };
    for (const Case& c : cases) {
        Dialog d;
        ASSERT_TRUE(d.open(c.first_enabled));
        d.field.focus = 1;
        d.field.caret = 3;
        bios_key_push(c.bios_word);
        dialog_keys(d.window);
        EXPECT_FALSE(bios_key_waiting());
        EXPECT_STREQ(d.field_text, c.text);
        Point p{};
        // Reading the event also takes the pushed click out, so it cannot turn up in the next
        // case.
        const uint16_t buttons = get_event(p);
        if (c.x < 0) {
            EXPECT_EQ(buttons, 0);
        } else {
            EXPECT_EQ(buttons, 1);
            EXPECT_EQ(p.x, c.x);
            EXPECT_EQ(p.y, c.y);
            // For a disabled "Ok" this is null: Enter pushes the click all the same, and it is the
            // finder that turns it away.
            const Button* expected = c.found == 1 ? &d.ok : c.found == 2 ? &d.cancel : nullptr;
            EXPECT_EQ(find_button(p, d.window), expected);
        }
        close_window(d.window);
    }
    dialog_keys(desktop_window); // no key waiting: nothing happens
    Point p{};
    EXPECT_EQ(get_event(p), 0);
}

} // namespace
