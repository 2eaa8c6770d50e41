// Windows: what opening draws and saves, and closing puts back.
#include "platform/bios_keyboard.h"
#include "platform/dos_memory.h"
#include "screen/screen_driver.h"
#include "tests/ui/ui_fixture.h"
#include "ui/window.h"

namespace {

// Every pixel different from its neighbours, so a misplaced byte shows.
void paint_pattern() {
    uint8_t row[screen_width];
    for (int y = 0; y < screen_height; ++y) {
        // Modulo 256, a step right adds 7 and a step down adds 13. As 7 is odd, a row repeats only
        // after 256 pixels, so small shifts in either direction show up.
        for (int x = 0; x < screen_width; ++x) row[x] = static_cast<uint8_t>(x * 7 + y * 13);
        screen_driver.put_row(0, static_cast<int16_t>(y), screen_width, row);
    }
}

using WindowTest = UiTest;

TEST_F(WindowTest, OpeningDrawsFrameBackgroundAndShadowAndClosingRestoresEveryByte) {
    start();
    paint_pattern();
    const Picture before = screen();
    const Rect content = {100, 120, 300, 200}; // l, t, r, b
    struct Case {
        uint16_t style;
        uint8_t background;
    };
    for (const Case c : {Case{window_light_grey, light_grey}, Case{0, white}}) {
        WindowRecord w{};
        ASSERT_TRUE(open_window(w, content, c.style));
        EXPECT_EQ(w.head.kind, kind_window);
        EXPECT_EQ(w.head.next, nullptr);
        // The saved rectangle is the content with 1 pixel of frame on each side and 4 more of
        // shadow at the right and bottom: 100 - 1 = 99 and 300 + 1 + 4 = 305.
        EXPECT_EQ(w.saved.left, 99);
        EXPECT_EQ(w.saved.top, 119);
        EXPECT_EQ(w.saved.right, 305);
        EXPECT_EQ(w.saved.bottom, 205);
        const Picture open = screen();
        struct Pixel {
            int x, y;
            int colour; // -1: as before
        };
        // The shadow is set in from the corners: on the right it begins at row 124 and below at
        // column 105. The pixels just before, marked -1, must still show the pattern.
        const Pixel pixels[] = {
            {99, 119, black},         {301, 201, black},        {200, 119, black}, {99, 160, black}, // frame
            {100, 120, c.background}, {300, 200, c.background}, {302, 124, black}, {305, 124, black},
            {305, 202, black},                                                     // right shadow
            {302, 123, -1},           {306, 150, -1},                              // above it, beyond it
            {105, 202, black},        {105, 205, black},        {305, 205, black}, // bottom shadow
            {104, 202, -1},           {104, 205, -1},           {200, 206, -1},    {98, 150, -1},
            {200, 118, -1},
        };
        for (const Pixel& p : pixels) {
            const int expected = p.colour < 0 ? before.at(p.x, p.y) : p.colour;
            EXPECT_EQ(open.at(p.x, p.y), expected) << p.x << "," << p.y;
        }
        close_window(w);
        EXPECT_EQ(w.background, nullptr);
        EXPECT_TRUE(screen() == before);
        close_window(w); // nothing saved any more: nothing happens
        EXPECT_TRUE(screen() == before);
    }
}

TEST_F(WindowTest, NestedWindowsRestoreInReverseOrder) {
    start();
    paint_pattern();
    const Picture before = screen();
    WindowRecord outer{}, inner{};
    ASSERT_TRUE(open_window(outer, {50, 50, 400, 300}, window_light_grey));
    const Picture with_outer = screen();
    // The inner window overlaps the outer one's lower right corner, so what it saves includes part
    // of the outer window. Closing them the other way round would put that piece back on a screen
    // the outer window has left.
    ASSERT_TRUE(open_window(inner, {300, 250, 500, 420}, window_light_grey));
    close_window(inner);
    EXPECT_TRUE(screen() == with_outer);
    close_window(outer);
    EXPECT_TRUE(screen() == before);
}

TEST_F(WindowTest, OpeningDiscardsWaitingKeys) {
    start();
    // Two keys are pushed, so dropping just one of them would leave the other waiting.
    bios_key_push(0x1C0D);
    bios_key_push('a');
    WindowRecord w{};
    ASSERT_TRUE(open_window(w, {10, 10, 50, 50}, 0));
    EXPECT_FALSE(bios_key_waiting());
    close_window(w);
}

TEST_F(WindowTest, WithoutMemoryForTheBackgroundNothingIsDrawnOrSaved) {
    start();
    paint_pattern();
    const Picture before = screen();
    // The saved area is 305 - 99 + 1 = 207 wide and 205 - 119 + 1 = 87 high, which makes 18013
    // bytes with the 4 in front.
    dos_set_memory_budget(1000); // far less than the 4 + 207 * 87 bytes needed
    WindowRecord w{};
    EXPECT_FALSE(open_window(w, {100, 120, 300, 200}, window_light_grey));
    EXPECT_EQ(w.background, nullptr);
    EXPECT_TRUE(screen() == before);
    // A failed open leaves the background null, and close_window does nothing for such a record,
    // so it may be called whether or not the window opened.
    close_window(w);
    EXPECT_TRUE(screen() == before);
}

TEST_F(WindowTest, TheDesktopCoversTheScreenAndSavesNothing) {
    start();
    EXPECT_EQ(desktop_window.head.kind, kind_window);
    EXPECT_EQ(desktop_window.head.next, nullptr);
    // Corners are inclusive, so these are 639 and 479. With a null background there is nothing to
    // put back for this window.
    EXPECT_EQ(desktop_window.saved.right, screen_width - 1);
    EXPECT_EQ(desktop_window.saved.bottom, screen_height - 1);
    EXPECT_EQ(desktop_window.background, nullptr);
}

} // namespace
