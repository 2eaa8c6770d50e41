// Desk > Clipboard: the preview and size line, Import with its limits and
// colour matching, Export, Clear, and a round trip through the formats.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/directories.h"
#include "commands/clipboard_export.h"
#include "commands/clipboard_import.h"
#include "commands/clipboard_window.h"
#include "commands/command_state.h"
#include "imagemem/bitmap.h"
#include "paint/selection_commands.h"
#include "document/document.h"
#include "tests/files/command_fixture.h"
#include "ui/menu_static.h"

namespace {

// The selector's name field, typed into and confirmed with Enter; the
// selector takes one key a pass, so the script waits for them all.
std::string type_name(const std::string& name) {
    return "click 240 86\ntype " + name + "\nkey Enter\nwait " + std::to_string(name.size() + 3) + "\n";
}

// The window's buttons along its bottom, and what it shows.
const std::string click_done = "click 50 302\n";
const std::string click_clear = "click 250 302\n";
constexpr int preview_x = 40, preview_y = 62, size_line_x = 40, size_line_y = 280;

uint8_t clip_colour(int x, int y) { return static_cast<uint8_t>(x * 7 + y * 3); }

class ClipboardTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        std::strcpy(support_dir, "T:\\");
    }
    void TearDown() override {
        reset_clipboard();
        CommandTest::TearDown();
    }

    // A clipboard picture of clip_colour pixels.
    static void make_clipboard(uint16_t width, uint16_t height) {
        reset_clipboard();
        clipboard.picture = bitmap_create(width, height, 8, 0);
        ASSERT_NE(clipboard.picture, nullptr);
        std::vector<uint8_t> row(width);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) row[x] = clip_colour(x, y);
            bitmap_put_row(row.data(), y, clipboard.picture);
        }
    }
    static uint8_t clip_pixel(int x, int y) { return bitmap_get_row(y, clipboard.picture)[x]; }

    // An 8-bit BMP whose pixel (x, y) is (x + y) % 2, colours 0 and 1 of the palette.
    void write_checker_bmp(const std::string& name, uint16_t width, uint16_t height, const Bytes& palette) {
        std::vector<Bytes> rows(height, Bytes(width));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) rows[y][x] = static_cast<uint8_t>((x + y) % 2);
        write_picture_file(name, bmp_file(width, rows, 8, palette));
    }

    static char paste_marker() { return edit_menu.entries[edit_paste].text[0]; }
};

TEST_F(ClipboardTest, AScreenSizedFileIsImportedAndOneMorePixelIsRefused) {
    struct Case {
        uint16_t width, height;
        bool fits;
    };
    const Case cases[] = {{640, 480, true}, {641, 480, false}, {640, 481, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        write_checker_bmp("BIG.BMP", c.width, c.height, {10, 10, 10, 200, 200, 200});
        make_clipboard(5, 4);
        const Bitmap* old = clipboard.picture;
        start_program(type_name("BIG.BMP") + "wait 2\n" + snap("box.png") + click_box_ok);
        EXPECT_EQ(import_clipboard(), c.fits);
        if (c.fits) {
            ASSERT_NE(clipboard.picture, nullptr);
            EXPECT_EQ(clipboard.picture->width, c.width);
            EXPECT_EQ(clipboard.picture->height, c.height);
            // Without a picture the file's colours meet the working palette (a grey ramp).
            EXPECT_EQ(clip_pixel(0, 0), 10);
            EXPECT_EQ(clip_pixel(1, 0), 200);
            EXPECT_EQ(clip_pixel(639, 479), 10);
            EXPECT_EQ(clip_pixel(638, 479), 200);
        } else {
            EXPECT_TRUE(shows_text(snapshot("box.png"), 104, 90, "Clipboard too large"));
            ASSERT_EQ(clipboard.picture, old);
            EXPECT_EQ(clipboard.picture->width, 5);
            EXPECT_EQ(clip_pixel(4, 3), clip_colour(4, 3));
        }
    }
}

// With a picture open Paste follows the import: enabled after success,
// disabled after a failed read, untouched by "Clipboard too large".
TEST_F(ClipboardTest, PasteFollowsTheImport) {
    struct Case {
        const char* name;
        uint16_t width;
        uint8_t bits_in_header; // 24: the module reports more than 8 bits
        char paste_before, paste_after;
        const char* box_text; // null: no box
    };
    const Case cases[] = {
        {"SMALL.BMP", 8, 8, marker_disabled, marker_enabled, nullptr},
        {"DEEP.BMP", 8, 24, marker_enabled, marker_disabled, "Too many colours"},
        {"WIDE.BMP", 700, 8, marker_enabled, marker_enabled, "Clipboard too large"},
        {"WIDE.BMP", 700, 8, marker_disabled, marker_disabled, "Clipboard too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " Paste before '" + c.paste_before + "'");
        std::vector<Bytes> rows(2, Bytes(c.width, 1));
        Bytes file = bmp_file(c.width, rows, 8, {0, 0, 0, 90, 90, 90});
        file[28] = c.bits_in_header;
        write_picture_file(c.name, file);
        start_program(type_name(c.name) + "wait 2\n" + snap("box.png") + click_box_ok);
        open_picture(40, 30);
        set_entry_state(edit_menu, edit_paste, c.paste_before);
        import_clipboard();
        EXPECT_EQ(paste_marker(), c.paste_after);
        if (c.box_text != nullptr) {
            EXPECT_TRUE(shows_text(snapshot("box.png"), 104, 90, c.box_text));
        }
        picture = bitmap_release(picture);
    }
}

// The file's colours meet the open picture's colours only: of a 4-bit
// picture's grey ramp (0 to 15), 15 is nearest to a light grey.
TEST_F(ClipboardTest, ColoursMeetTheOpenPicturesColours) {
    write_checker_bmp("TWO.BMP", 4, 2, {10, 10, 10, 200, 200, 200});
    start_program(type_name("TWO.BMP"));
    picture = bitmap_create(40, 30, 4, 0);
    ASSERT_NE(picture, nullptr);
    app_state.picture_open = 0xFF;
    ASSERT_TRUE(import_clipboard());
    EXPECT_EQ(clip_pixel(0, 0), 10);
    EXPECT_EQ(clip_pixel(1, 0), 15);
}

// A read that fails after the old clipboard went leaves the clipboard empty.
TEST_F(ClipboardTest, AFailedReadLeavesTheClipboardEmpty) {
    Bytes file = bmp_file(16, std::vector<Bytes>(8, Bytes(16, 1)), 8, {0, 0, 0, 90, 90, 90});
    file.resize(file.size() - 40); // rows missing
    write_picture_file("SHORT.BMP", file);
    make_clipboard(5, 4);
    start_program(type_name("SHORT.BMP") + "wait 2\n" + snap("box.png") + click_box_ok);
    EXPECT_FALSE(import_clipboard());
    EXPECT_EQ(clipboard.picture, nullptr);
    EXPECT_TRUE(shows_text(snapshot("box.png"), 104, 90, "Bad data"));
}

TEST_F(ClipboardTest, TheWindowShowsTheTopLeftOfALargeClipboardAndItsFullSize) {
    struct Case {
        uint16_t width, height;
        const char* size_line;
    };
    const Case cases[] = {{300, 250, "300 x 250"}, {10, 5, "10 x 5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size_line);
        make_clipboard(c.width, c.height);
        start_program("wait 2\n" + snap("window.png") + click_done);
        clipboard_window();
        const Picture shot = snapshot("window.png");
        ASSERT_EQ(shot.width, screen_width);
        EXPECT_TRUE(shows_text(shot, 40, 42, "Clipboard"));
        EXPECT_TRUE(shows_text(shot, size_line_x, size_line_y, c.size_line));
        int wrong = 0;
        for (int y = 0; y < 208; ++y)
            for (int x = 0; x < 256; ++x) {
                const bool inside = x < c.width && y < c.height;
                const uint8_t wanted = inside ? clip_colour(x, y) : black;
                wrong += shot.at(preview_x + x, preview_y + y) != wanted;
            }
        EXPECT_EQ(wrong, 0);
        // The frame around the preview, in black.
        EXPECT_EQ(shot.at(preview_x - 1, preview_y - 1), black);
        EXPECT_EQ(shot.at(preview_x + 256, preview_y + 208), black);
        EXPECT_EQ(screen().at(100, 100), grey); // the window has closed
    }
}

// Clear empties the clipboard and shows the empty window, where Export and
// Clear no longer act; Paste has nothing left to paste.
TEST_F(ClipboardTest, ClearEmptiesTheClipboard) {
    make_clipboard(30, 20);
    set_entry_state(edit_menu, edit_paste, marker_enabled);
    start_program("wait 2\n" + click_clear + "wait 2\n" + snap("cleared.png") + click_clear + "wait 2\n" +
                  click_done);
    clipboard_window();
    EXPECT_EQ(clipboard.picture, nullptr);
    EXPECT_EQ(clipboard.mask, nullptr);
    const Picture shot = snapshot("cleared.png");
    EXPECT_TRUE(shows_text(shot, size_line_x, size_line_y, "Empty clipboard    "));
    const Picture preview = crop(shot, preview_x, preview_y, preview_x + 255, preview_y + 207);
    EXPECT_TRUE(
        std::all_of(preview.pixels.begin(), preview.pixels.end(), [](uint8_t p) { return p == black; }));
    EXPECT_EQ(beeps(), 1); // the second Clear, disabled
    EXPECT_EQ(paste_marker(), marker_disabled);
}

TEST_F(ClipboardTest, ExportWithoutAClipboardSaysSoAndOpensNoSelector) {
    reset_clipboard();
    // A selector opened after the box would be on the second snapshot; Esc would close it.
    start_program("wait 2\n" + snap("box.png") + click_box_ok + "wait 3\n" + snap("after.png") +
                  "key Esc\nwait 3\n");
    export_clipboard();
    polls(8);
    EXPECT_TRUE(shows_text(snapshot("box.png"), 104, 90, "Nothing to export"));
    const Picture after = snapshot("after.png");
    ASSERT_EQ(after.width, screen_width);
    const Picture selector_area = crop(after, 48, 48, 352, 232);
    EXPECT_TRUE(std::all_of(selector_area.pixels.begin(), selector_area.pixels.end(),
                            [](uint8_t p) { return p == grey; }));
    EXPECT_TRUE(drive_is_empty());
}

TEST_F(ClipboardTest, ExportAndImportKeepThePixels) {
    for (const char* type : {"PCX", "BMP", "LBM"}) {
        SCOPED_TRACE(type);
        set_current_file_type(type);
        make_clipboard(37, 21);
        // A typed extension gives way to the current file type.
        start_program(type_name("round.gif"));
        export_clipboard();
        const std::string file = std::string("ROUND.") + type;
        ASSERT_TRUE(host_file_exists(file));
        EXPECT_FALSE(host_file_exists("ROUND.GIF"));

        reset_clipboard();
        start_program(type_name(file));
        ASSERT_TRUE(import_clipboard());
        ASSERT_EQ(clipboard.picture->width, 37);
        ASSERT_EQ(clipboard.picture->height, 21);
        int wrong = 0;
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 37; ++x) wrong += clip_pixel(x, y) != clip_colour(x, y);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(ClipboardTest, ExportAsksBeforeReplacingAFile) {
    write_picture_file("OLD.PCX", {'o', 'l', 'd'});
    make_clipboard(8, 8);
    // The question names the file it would replace.
    start_program(type_name("old.gif") + "wait 2\n" + snap("question.png") + "click 110 125\n");
    export_clipboard();
    EXPECT_TRUE(shows_text(snapshot("question.png"), 104, 92, "Overwrite existing file?"));
    EXPECT_TRUE(shows_text(snapshot("question.png"), 104, 102, "OLD.PCX"));
    EXPECT_EQ(drive_file("OLD.PCX"), (Bytes{'o', 'l', 'd'}));

    start_program(type_name("OLD") + "wait 2\nclick 60 125\n");
    export_clipboard();
    EXPECT_GT(drive_file("OLD.PCX").size(), 128u);
}

// The folder the selector ended in becomes the support folder.
TEST_F(ClipboardTest, TheChosenFolderBecomesTheSupportFolder) {
    std::filesystem::create_directory(drive.host("SUB"));
    std::strcpy(support_dir, "T:\\SUB\\");
    make_clipboard(8, 8);
    // In T:\SUB the first row is the parent.
    start_program("click 100 85\nclick 100 85\nwait 2\n" + type_name("PIC"));
    export_clipboard();
    EXPECT_TRUE(host_file_exists("PIC.PCX"));
    EXPECT_STREQ(support_dir, "T:\\");
}

} // namespace
