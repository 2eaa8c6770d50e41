// File > File type: the box marked at the start, and the current file type
// changed by a press on a box.
#include <cstring>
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
Picture box_image(const Picture& shot, int i) { return crop(shot, 63, 91 + 20 * i, 76, 104 + 20 * i); }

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

// Header bytes of a registered format (after the signature).
void register_format(const char* extension, const char* name, uint16_t id) {
    uint8_t header[KSTV_FORMAT_MODULE_HEADER_SIZE] = {3};
    std::memcpy(header + FORMAT_HEADER_EXTENSION_AT, extension, 3);
    std::memcpy(header + FORMAT_HEADER_NAME_AT, name, std::strlen(name));
    ASSERT_TRUE(fmt_register(header, id));
}

// The seven formats of the full set lay out one under another, every name
// on its row, and the last box and "Ok" still work.
TEST_F(FileTypeTest, SevenFormatsEachShowTheirNameAndBox) {
    const char* const formats[7][2] = {
        {"PCX", "PCX image"},     {"BMP", "BMP image"},      {"GIF", "GIF image"}, {"TIF", "TIFF image"},
        {"LBM", "IFF/LBM image"}, {"MAC", "MacPaint image"}, {"PNG", "PNG image"}};
    fmt_clear();
    for (uint16_t i = 0; i < 7; ++i)
        ASSERT_NO_FATAL_FAILURE(register_format(formats[i][0], formats[i][1], i + 1));
    start_program(snap("seven.png") + click_box(6) + click_ok());
    set_file_type();
    EXPECT_EQ(current_file_type(), "PNG");
    const Picture shot = snapshot("seven.png");
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(shows_text(shot, 92, 94 + 20 * i, formats[i][1])) << formats[i][1];
    for (int i = 1; i < 7; ++i) EXPECT_TRUE(box_image(shot, i) == box_image(shot, 1)) << i; // unmarked boxes
    EXPECT_FALSE(box_image(shot, 0) == box_image(shot, 1));
}

// No box to mark: the command returns at once (no dialog waits for "Ok").
TEST_F(FileTypeTest, WithoutRegisteredFormatsTheCommandReturnsAtOnce) {
    fmt_clear();
    start_program();
    set_file_type();
    EXPECT_EQ(current_file_type(), "PCX");
}

} // namespace
