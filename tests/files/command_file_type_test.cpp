// File > File type: the box marked at the start, and the current file type
// changed by a press on a box.
#include <string>

#include "commands/command_file_type.h"
#include "commands/command_state.h"
#include "files/format_table.h"
#include "tests/files/command_fixture.h"

namespace {

using FileTypeTest = CommandTest;

// Box i of the dialog (window at (48, 56), boxes from y + 36, 20 apart).
std::string click_box(int i) { return "click 70 " + std::to_string(96 + 20 * i) + "\n"; }
std::string click_ok() { return "click 70 " + std::to_string(103 + 20 * format_table.count) + "\n"; }

int format_of(const char* extension) {
    for (int i = 0; i < format_table.count; ++i)
        if (std::string(format_table.records[i].extension) == extension) return i;
    return -1;
}

// The 14-pixel box of row i in a snapshot.
Picture box_image(const Picture& shot, int i) {
    return crop(shot, 63, 91 + 20 * i, 76, 104 + 20 * i);
}

TEST_F(FileTypeTest, APressOnABoxMakesItsExtensionTheFileType) {
    ASSERT_GE(format_table.count, 2);
    const int pcx = format_of("PCX"), bmp = format_of("BMP");
    ASSERT_GE(pcx, 0);
    ASSERT_GE(bmp, 0);
    start_program(snap("before.png") + click_box(bmp) + snap("after.png") + click_ok());
    set_file_type();
    EXPECT_EQ(current_file_type(), "BMP");
    const Picture before = snapshot("before.png"), after = snapshot("after.png");
    // The mark moved from the PCX box to the BMP box.
    EXPECT_TRUE(box_image(before, pcx) == box_image(after, bmp));
    EXPECT_TRUE(box_image(before, bmp) == box_image(after, pcx));
    EXPECT_FALSE(box_image(before, pcx) == box_image(before, bmp));
    EXPECT_TRUE(shows_text(before, 64, 72, "Set File Type"));
    EXPECT_TRUE(shows_text(before, 92, 94 + 20 * bmp, format_table.records[bmp].name));
}

TEST_F(FileTypeTest, AnUnregisteredTypeMarksTheFirstFormatAndStaysUntilABoxIsPressed) {
    ASSERT_GE(format_table.count, 2);
    set_current_file_type("XYZ");
    // Presses outside the boxes beep and change nothing.
    start_program(snap("shown.png") + "click 250 72\n" + click_ok());
    set_file_type();
    EXPECT_EQ(current_file_type(), "XYZ");
    const Picture shown = snapshot("shown.png");
    EXPECT_FALSE(box_image(shown, 0) == box_image(shown, 1));

    set_current_file_type(format_table.records[1].extension);
    start_program(snap("second.png") + click_ok());
    set_file_type();
    EXPECT_TRUE(box_image(snapshot("second.png"), 0) == box_image(shown, 1));

    set_current_file_type("XYZ");
    start_program(click_box(0) + click_ok());
    set_file_type();
    EXPECT_EQ(current_file_type(), format_table.records[0].extension);
}

// No box to mark: the command returns at once (no dialog waits for "Ok").
TEST_F(FileTypeTest, WithoutRegisteredFormatsTheCommandReturnsAtOnce) {
    fmt_clear();
    start_program();
    set_file_type();
    EXPECT_EQ(current_file_type(), "PCX");
}

} // namespace
