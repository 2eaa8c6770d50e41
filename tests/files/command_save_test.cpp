// File > Save, Save as and Close.
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "commands/command_close.h"
#include "commands/command_open.h"
#include "commands/command_save.h"
#include "commands/command_state.h"
#include "imagemem/bitmap.h"
#include "paint/text_menu.h"
#include "paint/tool_state.h"
#include "tests/files/command_fixture.h"
#include "ui/menu_static.h"

namespace {

using SaveCommandTest = CommandTest;

// The selector's name field, typed into and confirmed with Enter.
std::string type_name(const std::string& name) { return "click 240 86\ntype " + name + "\nkey Enter\n"; }

TEST_F(SaveCommandTest, AnUntitledPictureIsNotSaved) {
    start_program("wait 2\n" + snap("box.png") + click_box_ok);
    open_picture(40, 30);
    // The picture counts as changed but no name is put in picture_name, so the refusal comes from
    // the missing name alone.
    app_state.modified = -1;
    EXPECT_FALSE(save_command());
    EXPECT_TRUE(shows_text(snapshot("box.png"), 104, 90, "Can't save an untitled file"));
    // A refused save must leave the change mark set, or a later Close would drop the changes
    // without asking.
    EXPECT_EQ(app_state.modified, -1);
    EXPECT_TRUE(drive_is_empty());
}

TEST_F(SaveCommandTest, SaveAsWritesTheCurrentFileTypeWhateverExtensionIsTyped) {
    start_program(type_name("pic.gif"));
    open_picture(40, 30);
    app_state.modified = -1;
    ASSERT_TRUE(save_as_command());
    EXPECT_TRUE(host_file_exists("PIC.PCX"));
    EXPECT_FALSE(host_file_exists("PIC.GIF"));
    // The name is kept in capitals and without its extension; the file type supplies "PCX" when
    // the file is written.
    EXPECT_STREQ(picture_name, "PIC");
    EXPECT_EQ(app_state.modified, 0);

    // Closed without a question (nothing changed since), then opened again.
    ASSERT_TRUE(close_command());
    EXPECT_EQ(picture, nullptr);
    open_named("T:\\PIC.PCX");
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width, 40);
    // A sample of the picture is enough: 5 rows (0 to 28) by 8 columns (0 to 35), 40 pixels in
    // all.
    for (int y = 0; y < 30; y += 7)
        for (int x = 0; x < 40; x += 5) EXPECT_EQ(picture_pixel(x, y), picture_colour(x, y));
}

TEST_F(SaveCommandTest, AnExistingFileIsReplacedOnlyAfterOk) {
    write_picture_file("PIC.PCX", {'o', 'l', 'd'});
    // One script serves both save_command calls below: the first ends at Cancel, and the steps
    // left over answer the second with Ok.
    start_program("wait 2\n" + snap("question.png") +
                  "click 110 125\n"          // Cancel
                  "wait 2\nclick 60 125\n"); // Ok
    open_picture(40, 30);
    std::strcpy(picture_name, "PIC");
    app_state.modified = -1;
    EXPECT_FALSE(save_command());
    EXPECT_TRUE(shows_text(snapshot("question.png"), 104, 92, "Overwrite existing file?"));
    // After Cancel the old bytes must still be there, so the question has to come before the file
    // is opened for writing.
    EXPECT_EQ(drive_file("PIC.PCX"), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(app_state.modified, -1);
    EXPECT_TRUE(save_command());
    EXPECT_NE(drive_file("PIC.PCX"), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(app_state.modified, 0);
}

TEST_F(SaveCommandTest, AReadOnlyFileIsNotReplacedAndTheSaveFails) {
    write_picture_file("PIC.PCX", {'o', 'l', 'd'});
    // Without write permission the host refuses the file, so the failure comes after the user has
    // already agreed to overwrite.
    ASSERT_EQ(::chmod(drive.host("PIC.PCX").c_str(), 0444), 0);
    // Two boxes follow one another: the overwrite question, then the error. The snapshot is taken
    // at the second.
    start_program(
        "wait 2\nclick 60 125\n" // Overwrite: Ok
        "wait 2\n" +
        snap("error.png") + click_box_ok);
    open_picture(40, 30);
    std::strcpy(picture_name, "PIC");
    app_state.modified = -1;
    EXPECT_FALSE(save_command());
    EXPECT_TRUE(shows_text(snapshot("error.png"), 104, 90, "Error creating file"));
    // The failed save must neither empty the old file nor clear the change mark.
    EXPECT_EQ(drive_file("PIC.PCX"), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(app_state.modified, -1);
}

TEST_F(SaveCommandTest, CloseAsksAboutChangesAndLeavesTheMenusWithoutAPicture) {
    struct Case {
        const char* answer; // in the save question
        bool closed;
    };
    const Case cases[] = {{"click 150 125\n", false}, // Cancel
                          {"click 110 125\n", true}}; // No
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        start_program("wait 2\n" + snap("question.png") + std::string(c.answer));
        open_picture(40, 30);
        // The save question depends on this mark; an unchanged picture closes without one.
        app_state.modified = -1;
        EXPECT_EQ(close_command(), c.closed);
        EXPECT_TRUE(shows_text(snapshot("question.png"), 104, 82, "Do you want to save the"));
        EXPECT_EQ(picture == nullptr, c.closed);
        EXPECT_EQ(app_state.picture_open == 0, c.closed);
        // The first character of an entry's text shows its state: '.' when it cannot be used
        // without a picture, a blank when it can.
        const char expected_save = c.closed ? '.' : ' ';
        EXPECT_EQ(file_menu.entries[file_save].text[0], expected_save);
        EXPECT_EQ(file_menu.entries[file_close].text[0], expected_save);
        EXPECT_EQ(edit_menu.entries[edit_cut].text[0], expected_save);
        EXPECT_EQ(extra_menu.entries[extra_full_screen].text[0], expected_save);
        // With a picture open this entry carries the character 251 instead of a blank, so it is
        // compared apart from the others.
        EXPECT_EQ(text_menu.entries[text_left].text[0], c.closed ? '.' : static_cast<char>(251));
        // New and Open need no picture and stay usable in both cases.
        EXPECT_EQ(file_menu.entries[file_new].text[0], ' ');
        EXPECT_EQ(file_menu.entries[file_open].text[0], ' ');
        // After Cancel the picture is still open, and the next case opens its own.
        reset_app_state();
    }
}

} // namespace
