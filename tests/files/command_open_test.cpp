// File > Open and the start-up file: the selector's filter, the loaded
// picture, and the failures that leave no picture.
#include <string>
#include <vector>

#include "app/directories.h"
#include "commands/command_open.h"
#include "commands/command_state.h"
#include "document/document.h"
#include "resources/config_block.h"
#include "tests/files/command_fixture.h"
#include "imagemem/bitmap.h"

namespace {

using OpenCommandTest = CommandTest;

const std::vector<Bytes> rows = {{0, 1, 2, 1}, {2, 2, 0, 1}};
const Bytes palette = {10, 20, 30, 200, 100, 50, 90, 90, 90};

// The selector's first list row, and its "Cancel" key.
const std::string double_click_first_row = "click 100 85\nclick 100 85\n";
const std::string cancel_selector = "wait 2\nkey Esc\n";

std::vector<uint8_t> row_of(int y) {
    return {bitmap_get_row(y, picture), bitmap_get_row(y, picture) + picture->width};
}

TEST_F(OpenCommandTest, OpensAFileOfARegisteredFormatChosenInTheSelector) {
    write_picture_file("PIC.BMP", bmp_file(4, rows, 8, palette));
    write_picture_file("NOTES.TXT", {1, 2, 3});
    config_block.sort_palette = 0;
    // Listed: PIC.BMP, then the drive; NOTES.TXT is no picture file.
    start_program(snap("selector.png") + double_click_first_row);
    open_command();
    ASSERT_NE(picture, nullptr);
    EXPECT_NE(app_state.picture_open, 0);
    EXPECT_EQ(row_of(0), rows[0]);
    EXPECT_EQ(row_of(1), rows[1]);
    EXPECT_EQ(std::vector<uint8_t>(current_palette, current_palette + 9), palette);
    EXPECT_EQ(current_file_type(), "BMP");
    EXPECT_STREQ(picture_name, "PIC");
    EXPECT_EQ(app_state.modified, 0);
    const Picture selector = snapshot("selector.png");
    const Picture second_row = text_picture("[ T ]", black, white);
    EXPECT_TRUE(crop(selector, 64, 94, 64 + second_row.width - 1, 101) == second_row);
}

TEST_F(OpenCommandTest, WithPaletteSortingAWhiteThenBlackPictureComesInBlackThenWhite) {
    config_block.sort_palette = 0xFFFF;
    write_picture_file("TWO.BMP", bmp_file(8, {{0, 0, 1, 1, 0, 1, 0, 1}}, 1, {255, 255, 255, 0, 0, 0}));
    start_program();
    open_named("t:two.bmp");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(current_palette, current_palette + 6),
              (std::vector<uint8_t>{0, 0, 0, 255, 255, 255}));
    EXPECT_EQ(row_of(0), (std::vector<uint8_t>{1, 1, 0, 0, 1, 0, 1, 0}));
    EXPECT_STREQ(picture_dir, "T:\\");
    EXPECT_STREQ(picture_name, "TWO");
    EXPECT_EQ(current_file_type(), "BMP");
}

// A failed start-up file shows its error, then Open (cancelled here); no
// picture is left either way.
TEST_F(OpenCommandTest, FailedLoadsLeaveNoPicture) {
    struct Case {
        const char* name;
        const char* script_before_box; // while loading
        const char* message;           // the error box's
    };
    Bytes true_colour = bmp_file(4, rows, 8, palette);
    true_colour[28] = 24;
    write_picture_file("DEEP.BMP", true_colour);
    std::vector<Bytes> tall(400, Bytes(64, 1));
    write_picture_file("TALL.BMP", bmp_file(64, tall, 8, palette));
    const Case cases[] = {
        {"T:\\DEEP.BMP", "", "Too many colours"},
        {"T:\\MISSING.PCX", "", "Error opening file"},
        {"T:\\TALL.BMP", "key Esc\n", "Function cancelled"}, // Esc during the load
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start_program(std::string(c.script_before_box) + "wait 2\n" + snap("box.png") + click_box_ok +
                      cancel_selector);
        open_named(c.name);
        EXPECT_EQ(picture, nullptr);
        EXPECT_EQ(app_state.picture_open, 0);
        EXPECT_TRUE(shows_text(snapshot("box.png"), 104, 90, c.message));
    }
}

} // namespace
