// The driver entries and the script language, on the headless driver part
// loaded the way the program loads it.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "abi/bitmap.h"
#include "platform/bios_keyboard.h"
#include "platform/speaker.h"
#include "tests/drivers/driver_fixture.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a directory of its own and hands the driver its log, script and limits through
// environment variables. A test calls script() before it constructs LoadedDriver, because the
// script has been read by the time open returns: the faulty script in the last test ends the
// process without a single poll.
class HeadlessDriverTest : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time apart, and the test name
    // separates tests within one process. The initializer runs anew for each test, as the
    // framework builds a fresh fixture object for it.
    fs::path dir =
        fs::temp_directory_path() / ("kstv-headless-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());

    // The environment outlives a single test, so the variables are cleared here as well as
    // afterwards. KSTV_POLL_LIMIT depends on this, since TearDown does not unset it.
    void SetUp() override {
        fs::create_directories(dir);
        ::setenv("KSTV_LOG", (dir / "log.txt").c_str(), 1);
        ::unsetenv("KSTV_SCRIPT");
        ::unsetenv("KSTV_POLL_LIMIT");
        // The key queue and the shift flags belong to the process, not to a loaded driver; a key
        // left over from an earlier test would be the first one read here.
        bios_key_clear();
        bios_set_shift_flags(0);
    }
    void TearDown() override {
        ::unsetenv("KSTV_LOG");
        ::unsetenv("KSTV_SCRIPT");
        fs::remove_all(dir);
    }

    void script(const std::string& text) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a driver can open it.
        std::ofstream(dir / "script.txt") << text;
        ::setenv("KSTV_SCRIPT", (dir / "script.txt").c_str(), 1);
    }
    // Reads the whole log as it stands now. A log that was never created gives an empty string.
    std::string log() {
        std::ifstream in(dir / "log.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string path(const char* name) { return (dir / name).string(); }
};

struct Mouse {
    uint16_t buttons;
    int16_t x, y;
};

// The position starts as (-1, -1), so an entry that reports buttons but leaves the position
// unwritten shows up as a mismatch.
Mouse poll(ScreenDriver& d) {
    int16_t xy[2] = {-1, -1};
    const uint16_t buttons = d.poll_mouse(xy);
    return {buttons, xy[0], xy[1]};
}

TEST_F(HeadlessDriverTest, OpensWithItsTableSizeAndKeepsInterfaceColoursInTheTable) {
    LoadedDriver loaded(KSTV_HEADLESS_DRIVER, 320, 200);
    ASSERT_TRUE(loaded.loaded());
    ScreenDriver& d = loaded.driver();
    // The rectangle ends 8 pixels short of the table's size both ways. It limits the pointer, not
    // the drawing: the fill below still reaches (319, 199).
    EXPECT_EQ(d.open(0, 0, 312, 192), 486);
    // The masks run from the leftmost pixel of a byte to the rightmost, so index 0 holds the high
    // bit and index 7 the low one.
    EXPECT_EQ(loaded.table().bit_masks[0], 0x80);
    EXPECT_EQ(loaded.table().bit_masks[7], 0x01);
    d.set_white(250);
    d.set_black(3);
    d.set_grey(4);
    d.set_light_grey(5);
    d.set_dark_grey(6);
    EXPECT_EQ(loaded.table().white, 250);
    EXPECT_EQ(loaded.table().black, 3);
    EXPECT_EQ(loaded.table().dark_grey, 6);
    d.fill_rect(300, 190, 400, 400, 9); // clipped at the table's size
    EXPECT_EQ(d.get_pixel(319, 199), 9);
    // Column 320 is one past the last; reading outside the screen gives 0 instead of a
    // neighbouring pixel.
    EXPECT_EQ(d.get_pixel(320, 199), 0);
}

TEST_F(HeadlessDriverTest, RefusesATableItCannotServe) {
    // A width of zero, a height of 8 and a width of 5000 are each enough for a refusal, and it
    // comes at loading, before open is called.
    for (auto size : {std::pair<uint16_t, uint16_t>{0, 200}, {320, 8}, {5000, 480}}) {
        LoadedDriver loaded(KSTV_HEADLESS_DRIVER, size.first, size.second);
        EXPECT_FALSE(loaded.loaded()) << size.first << "x" << size.second;
    }
}

TEST_F(HeadlessDriverTest, EntriesDrawPixelExactAndXorRestores) {
    LoadedDriver loaded(KSTV_HEADLESS_DRIVER, 64, 48);
    ASSERT_TRUE(loaded.loaded());
    ScreenDriver& d = loaded.driver();
    ASSERT_NE(d.open(0, 0, 56, 40), 0);
    d.clear_screen(1);
    // Both corners belong to the frame, so it spans columns 10 to 13 and rows 10 to 12, while (11,
    // 11) inside keeps the cleared colour 1.
    d.frame_rect(10, 10, 13, 12, 2);
    d.put_pixel(63, 47, 3);
    // The end point is drawn too: columns 0 to 5 take colour 4 and column 6 stays 1.
    d.draw_line(0, 47, 5, 47, 4);
    // Colour 5 draws the letter and 6 fills the rest of its cell, so (20, 0), which the A leaves
    // open, becomes 6 and not the screen's 1.
    d.draw_text(20, 0, 5, 6, "A");
    // An image is a 4-byte header followed by one byte per pixel. The corners are inclusive, so
    // (0, 0)-(63, 47) needs 4 + 64 * 48 = 3076 bytes.
    std::vector<uint8_t> screen(4 + 64 * 48);
    d.get_image(0, 0, 63, 47, screen.data());
    EXPECT_EQ(d.get_pixel(10, 10), 2);
    EXPECT_EQ(d.get_pixel(13, 12), 2);
    EXPECT_EQ(d.get_pixel(11, 11), 1);
    EXPECT_EQ(d.get_pixel(63, 47), 3);
    EXPECT_EQ(d.get_pixel(5, 47), 4);
    EXPECT_EQ(d.get_pixel(6, 47), 1);
    EXPECT_EQ(d.get_pixel(22, 0), 5); // top of the A
    EXPECT_EQ(d.get_pixel(20, 0), 6);

    // Each of these three operations is its own inverse, so running all of them a second time must
    // bring back the exact screen. Parts of the rectangle lie off the screen, and the clipping has
    // to be the same both times.
    d.invert_rect(-10, -10, 30, 30);
    d.xor_frame(5, 5, 60, 40);
    d.xor_line(0, 0, 63, 47);
    // The frame starts at (5, 5), and the line is at about 47 / 63 = 0.75 when x is 1, nearer to
    // row 1 than to row 0, so neither touches this pixel.
    EXPECT_NE(d.get_pixel(1, 0), 1); // inverted only
    d.xor_line(0, 0, 63, 47);
    d.xor_frame(5, 5, 60, 40);
    d.invert_rect(-10, -10, 30, 30);
    std::vector<uint8_t> after(screen.size());
    d.get_image(0, 0, 63, 47, after.data());
    EXPECT_EQ(after, screen);

    // Image round trip, rows and modes through the entries.
    std::vector<uint8_t> block(4 + 4 * 3);
    // The block is 4 by 3 pixels, taken from the frame drawn earlier: its corner is 2 and its
    // inside is 1, which tells the two apart after the copy.
    d.get_image(10, 10, 13, 12, block.data());
    d.put_image(40, 30, block.data(), 0);
    EXPECT_EQ(d.get_pixel(40, 30), 2);
    EXPECT_EQ(d.get_pixel(41, 31), 1);
    // Mode 0 copied the block as it was; mode 4 stores each pixel inverted, so the corner 2
    // becomes 2 ^ 0xFF = 0xFD.
    d.put_image(40, 30, block.data(), 4);
    EXPECT_EQ(d.get_pixel(40, 30), 0xFD);
    const uint8_t row[3] = {7, 8, 9};
    // Three pixels from column 62 would end at column 64, so the 9 is dropped. Reading from column
    // 61 then finds the untouched 1 followed by 7 and 8.
    d.put_row(62, 3, 3, row);
    uint8_t back[3] = {};
    d.get_row(61, 3, 3, back);
    EXPECT_EQ(back[0], 1);
    EXPECT_EQ(back[1], 7);
    EXPECT_EQ(back[2], 8);
}

TEST_F(HeadlessDriverTest, ThePointerNeverEntersTheFramebuffer) {
    LoadedDriver loaded(KSTV_HEADLESS_DRIVER, 64, 48);
    ASSERT_TRUE(loaded.loaded());
    ScreenDriver& d = loaded.driver();
    ASSERT_NE(d.open(0, 0, 56, 40), 0);
    d.clear_screen(7);
    uint16_t solid[32];
    // The first 16 words are the AND masks and the last 16 the XOR masks. Zero and then all ones
    // turns each covered pixel into 0xFF, which could not be mistaken for the 7 of the cleared
    // screen.
    for (int i = 0; i < 16; ++i) solid[i] = 0, solid[16 + i] = 0xFFFF;
    d.set_pointer_shape(solid, 0, 0);
    d.set_pointer(20, 20);
    d.show_pointer();
    std::vector<uint8_t> image(4 + 64 * 48);
    d.get_image(0, 0, 63, 47, image.data());
    for (size_t i = 4; i < image.size(); ++i) ASSERT_EQ(image[i], 7);
    uint8_t row[16];
    // These are exactly the 16 columns that the pointer covers on its top row, so a pointer drawn
    // into the framebuffer would show in all of them.
    d.get_row(20, 20, 16, row);
    for (uint8_t p : row) EXPECT_EQ(p, 7);
    EXPECT_EQ(d.get_pixel(20, 20), 7);

    d.set_pointer(500, -20); // confined to the rectangle given to open
    int16_t xy[2];
    d.get_pointer(xy);
    EXPECT_EQ(xy[0], 56);
    EXPECT_EQ(xy[1], 0);
}

// A picture in a plain block behind a back-end table.
struct BlockPicture {
    // The back-end functions capture nothing and so cannot reach a particular object; they find
    // the pixels through this static. Constructing a second picture replaces the pixels of the
    // first.
    static inline std::vector<uint8_t> rows;
    Bitmap bitmap{};
    MemoryBackEnd back_end{};
    BlockPicture(uint16_t width, uint16_t height) {
        rows.assign(size_t{width} * height, 0);
        // 251 is prime and the picture is 100 wide, so within one column no two of its 80 rows
        // hold the same value. A view that is off by a row is therefore noticed.
        for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<uint8_t>(i % 251);
        bitmap.width = width;
        bitmap.height = height;
        back_end.read_row = [](int32_t y, Bitmap* b) -> uint8_t* {
            // A null pointer tells the caller that the row does not exist.
            return y >= 0 && y < b->height ? rows.data() + size_t(y) * b->width : nullptr;
        };
        back_end.write_row = [](const uint8_t* source, int32_t y, Bitmap* b) {
            if (y >= 0 && y < b->height)
                std::copy(source, source + b->width, rows.data() + size_t(y) * b->width);
        };
    }
};

TEST_F(HeadlessDriverTest, ViewsGoThroughTheBackEndTable) {
    LoadedDriver loaded(KSTV_HEADLESS_DRIVER, 64, 48);
    ASSERT_TRUE(loaded.loaded());
    ScreenDriver& d = loaded.driver();
    ASSERT_NE(d.open(0, 0, 56, 40), 0);
    BlockPicture picture(100, 80);
    // The picture's row comes before its column: the view's top left corner shows row 5, column
    // 20. The opposite corner is 63 columns and 37 rows further on, at row 42, column 83.
    d.show_view(0, 10, 63, 47, &picture.bitmap, 5, 20, &picture.back_end);
    EXPECT_EQ(d.get_pixel(0, 10), BlockPicture::rows[5 * 100 + 20]);
    EXPECT_EQ(d.get_pixel(63, 47), BlockPicture::rows[42 * 100 + 83]);
    // The four changed pixels stand for picture columns 20 to 23. After the store, column 24 must
    // still hold its first value, 524 % 251 = 22.
    d.fill_rect(0, 10, 3, 10, 200);
    d.store_view(0, 10, 63, 47, &picture.bitmap, 5, 20, &picture.back_end);
    EXPECT_EQ(BlockPicture::rows[5 * 100 + 20], 200);
    EXPECT_EQ(BlockPicture::rows[5 * 100 + 23], 200);
    EXPECT_EQ(BlockPicture::rows[5 * 100 + 24], (5 * 100 + 24) % 251);
}

TEST_F(HeadlessDriverTest, ScriptDrivesTheMouseOnePollPerCommand) {
    script("move 30 20\nclick 10 12\ndrag 0 0 40 8 R 4\ndown LR\nwait 2\nup\n");
    LoadedDriver loaded(KSTV_HEADLESS_DRIVER, 64, 48);
    ASSERT_TRUE(loaded.loaded());
    ScreenDriver& d = loaded.driver();
    ASSERT_NE(d.open(0, 0, 56, 40), 0);
    // A drag takes one poll for the press at its start, one for each step and one for the release:
    // (40, 8) in 4 steps moves by (10, 2) a poll. Down, wait and up keep the last position, and so
    // do polls after the script has ended.
    const Mouse expected[] = {
        {0, 30, 20}, {1, 10, 12}, {0, 10, 12},                                     // move, click
        {2, 0, 0},   {2, 10, 2},  {2, 20, 4},  {2, 30, 6}, {2, 40, 8}, {0, 40, 8}, // drag
        {3, 40, 8},  {3, 40, 8},  {3, 40, 8},  {0, 40, 8},                         // down, wait 2, up
        {0, 40, 8},                                                                // run out
    };
    for (const Mouse& m : expected) {
        const Mouse got = poll(d);
        EXPECT_EQ(got.buttons, m.buttons);
        EXPECT_EQ(got.x, m.x);
        EXPECT_EQ(got.y, m.y);
    }
}

TEST_F(HeadlessDriverTest, KeysAndShiftFlagsArriveWhenTheirCommandIsReached) {
    script("key Enter Alt+Q 0x4B00\nmove 1 1\nshift 2\ntype hi\nmove 2 2\n");
    LoadedDriver loaded(KSTV_HEADLESS_DRIVER, 64, 48);
    ASSERT_TRUE(loaded.loaded());
    ScreenDriver& d = loaded.driver();
    ASSERT_NE(d.open(0, 0, 56, 40), 0);
    // Opening the driver runs no command; the first poll does.
    EXPECT_FALSE(bios_key_waiting());
    poll(d); // runs the keys, then the first move
    EXPECT_EQ(bios_key_read(), 13);
    // A key without a character has its scan code in the high byte and zero in the low one,
    // whereas Enter above arrives as plain 13.
    EXPECT_EQ(bios_key_read(), 0x1000);
    EXPECT_EQ(bios_key_read(), 0x4B00);
    EXPECT_FALSE(bios_key_waiting());
    EXPECT_EQ(bios_shift_flags(), 0);
    // Shift and type take no poll of their own. They run on the way to the second move, which
    // supplies what this poll reports.
    poll(d);
    EXPECT_EQ(bios_shift_flags(), 2);
    EXPECT_EQ(bios_key_read(), 'h');
    EXPECT_EQ(bios_key_read(), 'i');
}

// idle holds the script until two requests for input (mouse polls) come
// with nothing drawn and no poll of working code (get_buttons) in between.
TEST_F(HeadlessDriverTest, IdleHoldsUntilTheProgramAsksTwiceWithNothingDone) {
    script("move 5 5\nidle\nmove 9 9\n");
    LoadedDriver loaded(KSTV_HEADLESS_DRIVER, 64, 48);
    ASSERT_TRUE(loaded.loaded());
    ScreenDriver& d = loaded.driver();
    ASSERT_NE(d.open(0, 0, 56, 40), 0);
    // What a turn does just before it polls. Drawing and working both break a run of quiet
    // requests, so turns 3 and 4 must not release the script.
    enum Before { nothing, drawing, working };
    struct Turn {
        Before before;
        int16_t x; // the position the poll reports
    };
    const Turn turns[] = {
        {nothing, 5},               // move 5 5
        {nothing, 5}, {drawing, 5}, // idle reached; then a change on the screen
        {working, 5},               // work polled: this request starts again
        {nothing, 9},               // two quiet requests in a row: move 9 9
    };
    for (const Turn& t : turns) {
        if (t.before == drawing) d.fill_rect(1, 1, 3, 3, 7);
        if (t.before == working)
            for (int i = 0; i < 3; ++i) d.get_buttons();
        // The pointer difference is the index of the turn, printed on failure.
        EXPECT_EQ(poll(d).x, t.x) << &t - turns;
    }
}

// Nothing here polls the mouse. The wait inside bios_key_read has to step through the move and the
// three waited polls before the key is pushed.
TEST_F(HeadlessDriverTest, WaitingForAKeyRunsTheScript) {
    script("move 5 5\nwait 3\nkey 27\n");
    LoadedDriver loaded(KSTV_HEADLESS_DRIVER, 64, 48);
    ASSERT_TRUE(loaded.loaded());
    ASSERT_NE(loaded.driver().open(0, 0, 56, 40), 0);
    EXPECT_EQ(bios_key_read(), 27); // would hang without the driver's key pump
}

// Decodes a PNG with the reference library: width, height and RGB pixels.
bool read_png(const std::string& file, int* width, int* height, std::vector<uint8_t>* rgb) {
    // libpng requires the structure to be zeroed and its version set before reading begins.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return false;
    // The format has to be chosen between the two calls, since PNG_IMAGE_SIZE and the conversion
    // done by the second call depend on it.
    image.format = PNG_FORMAT_RGB;
    rgb->resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, so pixel (x, y) starts at byte 3 * (y * width +
    // x).
    const bool ok = png_image_finish_read(&image, nullptr, rgb->data(), 0, nullptr) != 0;
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    return ok;
}

TEST_F(HeadlessDriverTest, SnapPaletteBeepAndSetPaletteAreWrittenAndLogged) {
    // The snapshot and the palette dump are actions that run at the first poll, after all the
    // drawing below; the wait gives that poll something to report.
    script("snap " + path("a.png") + "\npalette " + path("p.txt") + "\nwait 1\n");
    LoadedDriver loaded(KSTV_HEADLESS_DRIVER, 300, 20);
    ASSERT_TRUE(loaded.loaded());
    ScreenDriver& d = loaded.driver();
    ASSERT_NE(d.open(0, 0, 292, 12), 0);
    uint8_t palette[256 * 3];
    // Three bytes make one entry, so i / 3 gives entry n the grey (n, n, n), up to 255 for the
    // last.
    for (int i = 0; i < 256 * 3; ++i) palette[i] = static_cast<uint8_t>(i / 3);
    palette[5 * 3] = 250; // index 5 is (250, 5, 5)
    d.set_palette(palette, 256);
    d.clear_screen(5);
    d.put_pixel(299, 19, 200);
    // All-zero masks make a solid block of index 0, so a pointer that got into the snapshot would
    // fail the red value check below.
    uint16_t arrow[32] = {};
    d.set_pointer_shape(arrow, 0, 0);
    d.show_pointer(); // never in a snapshot
    speaker_tone(220, 5);
    poll(d);

    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(read_png(path("a.png"), &width, &height, &rgb));
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 20);
    EXPECT_EQ(rgb[0], 250);
    EXPECT_EQ(rgb[1], 5);
    // 300 * 20 pixels of 3 bytes are 18000 bytes; the last pixel starts at 17997 and is the one
    // drawn with index 200.
    const size_t last = rgb.size() - 3;
    EXPECT_EQ(rgb[last], 200);
    EXPECT_EQ(rgb[last + 2], 200);
    for (size_t i = 0; i < last; i += 3) ASSERT_EQ(rgb[i], 250) << "pixel " << i / 3;

    std::ifstream lines(path("p.txt"));
    std::string line;
    std::vector<std::string> entries;
    while (std::getline(lines, line)) entries.push_back(line);
    ASSERT_EQ(entries.size(), 256u);
    EXPECT_EQ(entries[5], "250 5 5");
    EXPECT_EQ(entries[255], "255 255 255");

    // The order is that of the calls: the tone comes before the poll that takes the snapshot.
    // Drawing and the palette dump leave no entry.
    EXPECT_EQ(log(), "set_palette 256\nbeep\nsnap " + path("a.png") + "\n");
}

TEST_F(HeadlessDriverTest, AnExhaustedScriptEndsTheProcessWithStatus3) {
    script("move 1 1\n");
    ::setenv("KSTV_POLL_LIMIT", "50", 1);
    // The block runs in a child process, whose log file remains for the parent to read. Its final
    // _Exit(0) makes the status differ from 3 if the driver lets all the polls pass.
    EXPECT_EXIT(
        {
            LoadedDriver loaded(KSTV_HEADLESS_DRIVER, 64, 48);
            loaded.driver().open(0, 0, 56, 40);
            for (int i = 0; i < 52; ++i) poll(loaded.driver());
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(log(), "script exhausted\n");

    // Up to the limit the program goes on, reporting no button.
    LoadedDriver loaded(KSTV_HEADLESS_DRIVER, 64, 48);
    ASSERT_NE(loaded.driver().open(0, 0, 56, 40), 0);
    // The move uses one poll and the limit allows 50 more, so 51 polls return; the 52nd, made in
    // the child above, ends the process.
    for (int i = 0; i < 51; ++i) EXPECT_EQ(poll(loaded.driver()).buttons, 0);
}

TEST_F(HeadlessDriverTest, AScriptErrorEndsTheProcessNamingTheLine) {
    script("move 1 1\nfly away\n");
    EXPECT_EXIT(
        {
            LoadedDriver loaded(KSTV_HEADLESS_DRIVER, 64, 48);
            loaded.driver().open(0, 0, 56, 40);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(4), "");
    // Lines are counted from 1, and the message quotes just the first word of the faulty one.
    EXPECT_EQ(log(), "script error: line 2: unknown command 'fly'\n");
}

} // namespace
