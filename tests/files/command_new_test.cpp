// File > New: the size check, and the blank picture it makes.
#include <cstring>
#include <string>
#include <vector>

#include "commands/command_new.h"
#include "commands/command_state.h"
#include "files/format_table.h"
#include "imagemem/bitmap.h"
#include "paint/tool_state.h"
#include "platform/dos_memory.h"
#include "resources/config_block.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"
#include "tests/files/command_fixture.h"
#include "ui/menu_static.h"

namespace {

using NewCommandTest = CommandTest;

// The New dialog at (48, 48): the two size fields, the radio boxes one
// above the other from y 120, and "Ok".
std::string type_sizes(const std::string& width, const std::string& height) {
    // The dialog takes one key a pass: the waits let the typing reach its field.
    return "click 70 83\nkey Ctrl+X\ntype " + width + "\nwait 8\nclick 70 101\nkey Ctrl+X\ntype " + height +
           "\nwait 8\n";
}
// The click lands 5 below the top of the chosen box, and the boxes are 17 apart: radio 0 gives y
// 125, radio 1 gives 142.
std::string choose_colours(int radio) { return "click 70 " + std::to_string(125 + 17 * radio) + "\n"; }
const std::string click_new_ok = "click 60 265\n";

TEST_F(NewCommandTest, SidesFrom32To32759AreAcceptedTakenAs16Bits) {
    struct Case {
        const char* width;
        const char* height;
        bool accepted;
        uint16_t picture_width, picture_height;
    };
    // The last case wraps round: 65600 - 65536 = 64, which lies in the range, so the picture
    // becomes 64 wide. 31 and 32760 are the nearest sizes outside it.
    const Case cases[] = {
        {"32", "32", true, 32, 32}, {"32759", "40", true, 32759, 40}, {"40", "32759", true, 40, 32759},
        {"31", "100", false, 0, 0}, {"100", "32760", false, 0, 0},    {"65600", "100", true, 64, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        // The whole script is set before new_command runs. Refused sizes bring up a message box,
        // which needs an Ok click of its own after the snapshot.
        start_program(type_sizes(c.width, c.height) + choose_colours(0) + click_new_ok + "wait 2\n" +
                      snap("answer.png") + (c.accepted ? "" : click_box_ok));
        new_command();
        if (c.accepted) {
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->width, c.picture_width);
            EXPECT_EQ(picture->height, c.picture_height);
            EXPECT_NE(app_state.picture_open, 0);
        } else {
            EXPECT_EQ(picture, nullptr);
            EXPECT_EQ(app_state.picture_open, 0);
            EXPECT_TRUE(shows_text(snapshot("answer.png"), 104, 90, "Illegal size values"));
        }
        // The next case must begin without a picture, because new_command does nothing while one
        // is open.
        reset_app_state();
    }
}

TEST_F(NewCommandTest, MakesAnUntitledBlankPictureInTheDefaultPalette) {
    // An old name is put in first, so that the empty name below shows new_command clearing it.
    std::strcpy(picture_name, "OLD");
    // With sorting off the colours stay in the resource's order, which the comparison with "CMAP"
    // relies on.
    config_block.sort_palette = 0;
    start_program(type_sizes("40", "32") + choose_colours(0) + click_new_ok);
    new_command();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->depth, 1);
    EXPECT_STREQ(picture_name, "");
    EXPECT_EQ(app_state.modified, 0);
    // A row holds one byte a pixel even at depth 1. The blank value 255 is the last palette entry,
    // checked below to be white.
    for (int y = 0; y < 32; ++y)
        EXPECT_EQ(std::vector<uint8_t>(bitmap_get_row(y, picture), bitmap_get_row(y, picture) + 40),
                  std::vector<uint8_t>(40, 255));
    // The resource file's palette, completed with four greys at the end.
    uint16_t length = 0;
    auto* cmap = static_cast<uint8_t*>(res_load("CMAP", resource_any_id, resource_file, &length));
    ASSERT_NE(cmap, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(current_palette, current_palette + 6),
              std::vector<uint8_t>(cmap, cmap + 6));
    dos_free(cmap);
    // Entry 252 begins at byte 756, so the last 12 bytes are the four entries 252 to 255.
    EXPECT_EQ(std::vector<uint8_t>(current_palette + 3 * 252, current_palette + 768),
              (std::vector<uint8_t>{64, 64, 64, 128, 128, 128, 182, 182, 182, 255, 255, 255}));
    // A blank in front marks Save as usable; without a picture a '.' stands there.
    EXPECT_EQ(file_menu.entries[file_save].text[0], ' ');

    // Nothing while a picture is open: no dialog appears.
    Bitmap* const first = picture;
    const Picture before = screen();
    new_command();
    EXPECT_EQ(picture, first);
    EXPECT_TRUE(screen() == before);
}

TEST_F(NewCommandTest, WithoutAPaletteResourceTheNewPaletteIsAGreyRamp) {
    fmt_clear();
    res_close(resource_file);
    resource_file = 0; // no resource file: no "CMAP"
    uint8_t palette[768];
    // Four colours give steps of 256 / 4 = 64, so the ramp ends at 192 and does not reach 255.
    new_picture_palette(palette, 4);
    EXPECT_EQ(std::vector<uint8_t>(palette, palette + 12),
              (std::vector<uint8_t>{0, 0, 0, 64, 64, 64, 128, 128, 128, 192, 192, 192}));
}

} // namespace
