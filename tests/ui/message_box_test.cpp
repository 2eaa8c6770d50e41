// The message table and the standard boxes, driven by scripts.
#include <cstring>
#include <string>

#include "platform/dos_memory.h"
#include "tests/ui/ui_fixture.h"
#include "ui/message_box.h"
#include "resources/messages.h"

namespace {

using MessageBoxTest = UiTest;

// While the box is up: a snapshot, then the keys.
std::string snap_then(const std::string& snap_path, const std::string& rest) {
    // The call that shows a box returns only once it is answered, so the script itself has to take
    // the snapshot while the box is up. The rest must hold a key or click that ends the box.
    return "wait 1\nsnap " + snap_path + "\n" + rest;
}

TEST_F(MessageBoxTest, ErrorCodesShowTheirMessages) {
    struct Case {
        uint16_t code;
        const char* text;
    };
    // The unknown codes 14 and 0x4003 come directly after the known 13 and 0x4002. Only the first
    // four rows are also shown in a real box below.
    const Case cases[] = {{14, "Unknown error"},       {0xFFFF, "Unknown error"},
                          {0x4003, "Unknown error"},   {0, "Ok"},
                          {1, "Error opening file"},   {13, "Bad data"},
                          {0x4000, "Image too large"}, {0x4002, "Area too large"}};
    start();
    for (const Case& c : cases) {
        EXPECT_STREQ(message(error_slot(c.code)), c.text) << c.code;
    }
    for (const Case& c : {cases[0], cases[1], cases[2], cases[3]}) {
        SCOPED_TRACE(c.code);
        start(snap_then(path("box.png"), "key Enter\nwait 1\n"));
        const Picture before = screen();
        error_box(c.code);
        EXPECT_TRUE(screen() == before);
        const Picture box = snapshot("box.png");
        ASSERT_EQ(box.width, screen_width);
        const int n = static_cast<int>(std::strlen(c.text));
        // The compared strip is one character wider than the text and must be blank there, so a
        // longer message that merely begins the same fails. For "Ok" n is 2 and the strip runs
        // from 104 to 127, three cells of 8.
        EXPECT_TRUE(crop(box, 104, 90, 104 + 8 * n + 7, 97) ==
                    text_picture((std::string(c.text) + " ").c_str(), black, light_grey));
        EXPECT_EQ(beeps(), 0);
    }
}

TEST_F(MessageBoxTest, TheBoxLayout) {
    start(snap_then(path("box.png"), "key Esc\nwait 1\n"));
    EXPECT_EQ(save_changes_prompt(message(msg_quitting)), answer_no);
    const Picture box = snapshot("box.png");
    ASSERT_EQ(box.width, screen_width);
    EXPECT_EQ(box.at(47, 69), black); // frame around (48, 70, 350, 145)
    EXPECT_EQ(box.at(351, 146), black);
    EXPECT_EQ(box.at(355, 150), black); // shadow
    EXPECT_EQ(box.at(200, 100), light_grey);
    EXPECT_EQ(box.at(96, 78), grey); // sunken panel
    EXPECT_EQ(box.at(330, 114), white);
    EXPECT_EQ(box.at(96, 114), light_grey);
    // The emblem, raised: its lit edge and a shaded corner.
    EXPECT_EQ(box.at(56, 80), white);
    EXPECT_EQ(box.at(56 + 31, 80 + 1), grey);
    // "Yes", "No", "Cancel" along y = 122, 8 pixels apart.
    struct ButtonAt {
        const char* label;
        int left, right;
    };
    // A button is its label plus 16 pixels wide: "Yes" gives 3 * 8 + 16 = 40, from 56 to 96, and
    // the next begins 8 further on at 104. The label starts 8 pixels inside the left edge.
    for (const ButtonAt b :
         {ButtonAt{"Yes", 56, 96}, ButtonAt{"No", 104, 136}, ButtonAt{"Cancel", 144, 208}}) {
        EXPECT_EQ(box.at(b.left + 1, 122), black) << b.label;
        EXPECT_EQ(box.at(b.right, 123), black) << b.label;
        EXPECT_EQ(box.at(b.right + 1, 123), light_grey) << b.label;
        EXPECT_EQ(box.at(b.left + 1, 137), black) << b.label;
        const int n = static_cast<int>(std::strlen(b.label));
        EXPECT_TRUE(crop(box, b.left + 8, 126, b.left + 8 + 8 * n - 1, 133) ==
                    text_picture(b.label, white, grey))
            << b.label;
    }
    const struct {
        const char* text;
        int y;
    } lines[] = {{"Do you want to save the", 82}, {"changes to this picture", 92}, {"before quitting?", 102}};
    for (const auto& l : lines)
        EXPECT_TRUE(crop(box, 104, l.y, 104 + 8 * static_cast<int>(std::strlen(l.text)) - 1, l.y + 7) ==
                    text_picture(l.text, black, light_grey))
            << l.text;
}

TEST_F(MessageBoxTest, KeysAndClicksChooseTheAnswer) {
    struct Case {
        const char* name;
        std::string script;
        uint16_t save_answer, confirm_answer;
        int beeps;
    };
    // The clicks fall in the first button (56 to 96), in the second (104 to 136) or on no button.
    // A click on no button beeps and leaves the box up, so those two scripts need a key to end it.
    const Case cases[] = {
        {"Enter", "wait 1\nkey Enter\nwait 1\n", answer_yes, 1, 0},
        {"Esc", "wait 1\nkey Esc\nwait 1\n", answer_no, 0, 0},
        {"click first", "click 60 125\nwait 1\n", answer_yes, 1, 0},
        {"click second", "click 110 125\nwait 1\n", answer_no, 0, 0},
        {"emblem, then Esc", "click 70 90\nwait 1\nkey Esc\nwait 1\n", answer_no, 0, 1},
        {"panel, then Enter", "click 200 100\nwait 1\nkey Enter\nwait 1\n", answer_yes, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.script);
        EXPECT_EQ(save_changes_prompt(message(msg_closing)), c.save_answer);
        EXPECT_EQ(beeps(), c.beeps);
        // The first box has used up the script, so the second needs a new start. The last two rows
        // both expect 1 beep, which holds only if each start begins a new log.
        start(c.script);
        EXPECT_EQ(confirm_box("Overwrite existing file?", ""), c.confirm_answer);
    }
    start("click 160 125\nwait 1\n");
    EXPECT_EQ(save_changes_prompt(message(msg_closing)), answer_cancel);
}

TEST_F(MessageBoxTest, WithoutMemoryEveryBoxBeepsAndReturns) {
    start();
    const Picture before = screen();
    // Too little for the four boxes here, so each beeps once and leaves the screen alone. The
    // limit is set after start, which has to open the display first. The 0 from confirm_box is the
    // same answer as for Esc.
    dos_set_memory_budget(1000);
    message_box("Bad value");
    error_box(3);
    EXPECT_EQ(confirm_box("a", "b"), 0);
    EXPECT_EQ(save_changes_prompt(message(msg_quitting)), answer_none);
    EXPECT_EQ(beeps(), 4);
    EXPECT_TRUE(screen() == before);
}

TEST_F(MessageBoxTest, TheTableHoldsTheBuiltInTextsAndTakesReplacements) {
    start();
    struct Slot {
        uint16_t slot;
        const char* text;
    };
    for (const Slot s :
         {Slot{0, "Ok"}, Slot{20, "This application has been damaged."}, Slot{34, "before %s?"},
          Slot{68, "Empty gallery        "}, Slot{112, "Hit Esc to abort"}, Slot{118, "Maxtrix size"}})
        EXPECT_STREQ(message(s.slot), s.text);
    for (uint16_t slot = 0; slot < message_count; ++slot) EXPECT_LT(std::strlen(message(slot)), 42u);
    EXPECT_STREQ(message(message_count), "");

    // Only slots with their message_found flag set are replaced; slots 0 and 2, on either side of
    // slot 1, keep the built-in text.
    static StartupResources found{};
    found.message_found[1] = true;
    std::strcpy(found.messages[1], "Abbrechen");
    found.message_found[34] = true;
    std::strcpy(found.messages[34], "%d %n %s%s");
    apply_message_replacements(found);
    EXPECT_STREQ(message(1), "Abbrechen");
    EXPECT_STREQ(message(0), "Ok");
    EXPECT_STREQ(message(2), "Edit");
    // A replaced pattern gets the occasion for its first %s and nothing else.
    char line[84];
    format_with_text(line, sizeof line, message(34), "closing");
    EXPECT_STREQ(line, "%d %n closing%s");
    // Eight bytes leave room for seven characters and the NUL, so the result is cut right where
    // "quitting" would begin.
    format_with_text(line, 8, "before %s?", "quitting");
    EXPECT_STREQ(line, "before ");
    reset_messages();
    EXPECT_STREQ(message(1), "Cancel");
}

} // namespace
