// File > Open and the start-up file: the selector's filter, the loaded
// picture, and the failures that leave no picture.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/directories.h"
#include "commands/command_close.h"
#include "commands/command_open.h"
#include "commands/command_state.h"
#include "document/document.h"
#include "files/picture_save.h"
#include "resources/config_block.h"
#include "tests/files/command_fixture.h"
#include "tests/support/host_bytes.h"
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

// A sample file of the fuzz seeds, cut to its first `length` bytes when that is given.
Bytes sample(const std::string& name, size_t length = SIZE_MAX) {
    Bytes file = read_host_bytes(std::string(KSTV_FORMAT_SAMPLES) + "/" + name);
    EXPECT_FALSE(file.empty()) << name;
    if (length < file.size()) file.resize(length);
    return file;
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

TEST_F(OpenCommandTest, IffAndMacPaintFilesNamedAtStartUpOpenAndSetTheFileType) {
    const struct {
        const char* sample;
        const char* name;
        uint16_t width, height, depth;
    } cases[] = {{"iff/ilbm4.lbm", "ILBM.LBM", 13, 7, 4},
                 {"iff/pbm8.lbm", "CHUNKY.LBM", 7, 4, 8},
                 {"macpaint/plain.mac", "PLAIN.MAC", 576, 720, 1},
                 {"macpaint/macbin.mac", "MACBIN.MAC", 576, 720, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_picture_file(c.name, sample(c.sample));
        start_program();
        open_named((std::string("T:\\") + c.name).c_str());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width, c.width);
        EXPECT_EQ(picture->height, c.height);
        EXPECT_EQ(picture->depth, c.depth);
        EXPECT_EQ(current_file_type(), std::string(c.name).substr(std::string(c.name).size() - 3));
        close_command();
    }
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
    Bytes no_body = sample("iff/ilbm4.lbm"); // its BODY renamed
    const Bytes body_id = {'B', 'O', 'D', 'Y'};
    const auto body = std::search(no_body.begin(), no_body.end(), body_id.begin(), body_id.end());
    ASSERT_NE(body, no_body.end());
    body[3] = 'X';
    const Bytes page = sample("macpaint/plain.mac");
    write_picture_file("NOBODY.LBM", no_body);
    // Cut inside its first rows: a load that fails at once, before the
    // progress box's timed polls can take the script's steps.
    write_picture_file("CUT.MAC", sample("macpaint/plain.mac", 520));
    write_picture_file("PAGE.MAC", page);
    const Case cases[] = {
        {"T:\\DEEP.BMP", "", "Too many colours"},
        {"T:\\MISSING.PCX", "", "Error opening file"},
        {"T:\\TALL.BMP", "key Esc\n", "Function cancelled"}, // Esc during the load
        {"T:\\NOBODY.LBM", "", "Error opening file"},        // the header refused
        {"T:\\CUT.MAC", "", "Bad data"},
        {"T:\\PAGE.MAC", "key Esc\n", "Function cancelled"},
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

// Esc while a picture loads stops the load in every format's module.
TEST_F(OpenCommandTest, EscStopsTheLoadOfEveryFormat) {
    std::vector<Bytes> tall(400, Bytes(64, 1));
    PictureInfo info = picture_info(64, 400, 8);
    auto source = [](void* context, uint16_t y) -> const uint8_t* {
        const auto& all = *static_cast<const std::vector<Bytes>*>(context);
        return y < all.size() ? all[y].data() : nullptr;
    };
    for (const char* extension : {"PCX", "BMP", "GIF", "TIF", "PNG"}) {
        const std::string name = std::string("T:\\TALL.") + extension;
        SCOPED_TRACE(name);
        // The formats are registered as the program starts.
        start_program("key Esc\nwait 2\n" + snap("box.png") + click_box_ok + cancel_selector);
        ASSERT_EQ(save_picture(name.c_str(), &info, source, &tall, nullptr), 0);
        open_named(name.c_str());
        EXPECT_EQ(picture, nullptr);
        EXPECT_EQ(app_state.picture_open, 0);
        EXPECT_TRUE(shows_text(snapshot("box.png"), 104, 90, "Function cancelled"));
    }
}

} // namespace
