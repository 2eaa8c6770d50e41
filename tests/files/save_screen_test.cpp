// Save screen and Alt+1: the file holds the screen as it was under the
// selector, the key never reaches the dialog it was typed in, and a
// capture does not nest inside its own selector.
#include <cstring>
#include <string>
#include <vector>

#include "app/directories.h"
#include "commands/command_open.h"
#include "files/picture_load.h"
#include "commands/save_screen.h"
#include "imagemem/bitmap.h"
#include "document/document.h"
#include "platform/bios_keyboard.h"
#include "resources/config_block.h"
#include "screen/keys.h"
#include "tests/files/command_fixture.h"
#include "ui/label.h"
#include "ui/window.h"

namespace {

// The selector's name field, typed into and confirmed with Enter; the
// selector takes one key a pass, so the script waits for them all.
std::string type_name(const std::string& name) {
    return "click 240 86\ntype " + name + "\nkey Enter\nwait " + std::to_string(name.size() + 3) + "\n";
}

class SaveScreenTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        std::strcpy(support_dir, "T:\\");
        std::memcpy(config_block.save_screen_type, "PCX", 4);
    }

    // A dialog of its own that takes keys until Enter, recording each;
    // the screen with the dialog on it is kept before it closes.
    std::vector<uint16_t> run_key_dialog() {
        WindowRecord window{};
        EXPECT_TRUE(open_window(window, {100, 200, 400, 300}, window_light_grey));
        Label label{};
        add_label(window, label, 120, 220, "Keys please", control_enabled);
        std::vector<uint16_t> keys;
        for (uint16_t key = 0; key != 13;) {
            key = read_key();
            if (key != 0) keys.push_back(key);
        }
        with_dialog = screen();
        close_window(window);
        return keys;
    }

    // The pixels of a saved capture as the module reads them back.
    Picture read_capture(const std::string& name) {
        PictureInfo info{};
        PictureLoad load{};
        const uint16_t result = load_picture(&info, ("T:\\" + name).c_str(), &load);
        EXPECT_EQ(result, 0);
        Picture read;
        if (load.picture == nullptr) return read;
        read.width = load.picture->width;
        read.height = load.picture->height;
        for (int y = 0; y < read.height; ++y) {
            const uint8_t* row = bitmap_get_row(static_cast<uint16_t>(y), load.picture);
            read.pixels.insert(read.pixels.end(), row, row + read.width);
        }
        bitmap_release(load.picture);
        return read;
    }

    Picture with_dialog;
};

TEST_F(SaveScreenTest, AltOneInADialogSavesTheScreenWithTheDialogOnIt) {
    start_program("wait 2\nkey Alt+1\nwait 2\n" + type_name("SHOT") + "wait 3\nkey 65 Enter\n");
    const std::vector<uint16_t> keys = run_key_dialog();
    EXPECT_EQ(keys, (std::vector<uint16_t>{65, 13}));
    ASSERT_TRUE(host_file_exists("SHOT.PCX"));
    const Picture saved = read_capture("SHOT.PCX");
    ASSERT_EQ(saved.width, screen_width);
    ASSERT_EQ(saved.height, screen_height);
    EXPECT_TRUE(saved == with_dialog);
    EXPECT_TRUE(shows_text(saved, 120, 220, "Keys please"));
}

// Alt+1 in the capture's own selector is taken and ignored: one capture,
// of the screen without the selector.
TEST_F(SaveScreenTest, AltOneInTheCaptureSelectorDoesNotNest) {
    // A nested selector would take the first Enter; the second ends the dialog.
    start_program("wait 2\nkey Alt+1\nwait 2\nkey Alt+1\nwait 2\n" + type_name("SHOT") +
                  "wait 3\nkey Enter\nwait 3\nkey Enter\n");
    run_key_dialog();
    const Picture saved = read_capture("SHOT.PCX");
    EXPECT_TRUE(saved == with_dialog);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(drive.host_dir()),
                            std::filesystem::directory_iterator()),
              1);
}

// Between commands the main loop's key pass meets Alt+1.
TEST_F(SaveScreenTest, AltOneInTheMainLoopSavesTheScreen) {
    start_program("key Alt+1\nwait 2\n" + type_name("MAIN"));
    const Picture before = screen();
    passes(2);
    EXPECT_TRUE(read_capture("MAIN.PCX") == before);
}

// Alt+1 while a picture loads, at the progress box that waits for Esc:
// the capture has the box on it and the load, whose module is still at
// work, completes.
TEST_F(SaveScreenTest, AltOneDuringALoadLeavesTheLoadingModuleAlone) {
    for (const char* type : {"PCX", "BMP", "LBM"}) {
        SCOPED_TRACE(type);
        std::memcpy(config_block.save_screen_type, type, 4);
        std::vector<Bytes> rows(30, Bytes(40));
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) rows[y][x] = static_cast<uint8_t>(x + y);
        Bytes grey_ramp(768);
        for (int i = 0; i < 768; ++i) grey_ramp[i] = static_cast<uint8_t>(i / 3);
        write_picture_file("PIC.BMP", bmp_file(40, rows, 8, grey_ramp));
        start_program("key Alt+1\nwait 2\n" + type_name("SHOT"));
        open_named("T:\\PIC.BMP");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width, 40);
        EXPECT_EQ(picture_pixel(39, 29), 68);
        const Picture saved = read_capture(std::string("SHOT.") + type);
        // The box in the middle of the screen.
        EXPECT_TRUE(shows_text(saved, 233, 209, "Wait..."));
        EXPECT_TRUE(shows_text(saved, 233, 257, "Hit Esc to abort"));
        picture = bitmap_release(picture);
    }
}

// An existing file is replaced only after "Ok"; the typed extension gives
// way to the capture type.
TEST_F(SaveScreenTest, AnExistingFileIsReplacedOnlyAfterOk) {
    write_picture_file("SHOT.PCX", {'o', 'l', 'd'});
    start_program(type_name("shot.bmp") + "wait 2\n" + snap("question.png") + "click 110 125\n");
    save_screen();
    EXPECT_TRUE(shows_text(snapshot("question.png"), 104, 92, "Overwrite existing file?"));
    EXPECT_TRUE(shows_text(snapshot("question.png"), 104, 102, "SHOT.PCX"));
    EXPECT_EQ(drive_file("SHOT.PCX"), (Bytes{'o', 'l', 'd'}));

    start_program(type_name("shot.bmp") + "wait 2\nclick 60 125\n");
    const Picture before = screen();
    save_screen();
    EXPECT_FALSE(host_file_exists("SHOT.BMP"));
    EXPECT_TRUE(read_capture("SHOT.PCX") == before);
}

TEST_F(SaveScreenTest, ACaptureTypeWithoutAFormatIsAnError) {
    std::memcpy(config_block.save_screen_type, "XYZ", 4);
    start_program("wait 2\n" + snap("box.png") + click_box_ok);
    save_screen();
    EXPECT_TRUE(shows_text(snapshot("box.png"), 104, 90, "Format resource error"));
    EXPECT_TRUE(drive_is_empty());
}

} // namespace
