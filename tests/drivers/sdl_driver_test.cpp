// The SDL window driver on a private Xvfb display: opened, drawn on, read
// back and closed, with input events pushed into SDL's queue; and refused
// where there is no display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "drivers/screen/sdl/sdl_keys.h"
#include "platform/bios_keyboard.h"
#include "platform/termination_signal.h"
#include "platform/desktop_input.h"
#include "platform/speaker.h"
#include "tests/drivers/driver_fixture.h"
#include "tests/support/run_command.h"
#include "tests/support/xvfb_server.h"

// The X and EGL libraries that SDL loads leak a few kilobytes even for a
// bare SDL_Init/SDL_Quit; they are unloaded before the leak report, so no
// suppression can name them. The drawing code shared with this driver is
// leak-checked by drivers_tests.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

class SdlDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.running()) << "Xvfb did not start";
        ::unsetenv("SDL_VIDEODRIVER");
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        bios_key_clear();
        take_wheel_notches();
        std::string drop;
        take_dropped_file(&drop);
    }

    // Loads the driver for a 320 x 200 screen and opens it; it is then the
    // program's screen_driver.
    void open_driver() {
        loaded_ = std::make_unique<LoadedDriver>(KSTV_SDL_DRIVER, 320, 200);
        ASSERT_TRUE(loaded_->loaded());
        ASSERT_NE(screen_driver.open(0, 0, 312, 192), 0);
    }

    XvfbServer server_;
    std::unique_ptr<LoadedDriver> loaded_;
};

uint16_t poll(ScreenDriver& d, int16_t* xy) { return d.poll_mouse(xy); }

void push_button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

TEST_F(SdlDriverTest, OpensDrawsReadsBackAndCloses) {
    LoadedDriver loaded(KSTV_SDL_DRIVER, 640, 480);
    ASSERT_TRUE(loaded.loaded());
    ScreenDriver& d = loaded.driver();
    ASSERT_EQ(d.open(0, 0, 632, 472), 486);
    uint8_t palette[256 * 3];
    for (int i = 0; i < 256 * 3; ++i) palette[i] = static_cast<uint8_t>(i / 3);
    d.set_palette(palette, 256);
    d.clear_screen(3);
    d.fill_rect(100, 100, 199, 149, 200);
    d.draw_text(0, 0, 255, 0, "OK");
    int16_t xy[2];
    poll(d, xy); // shows a frame
    EXPECT_EQ(d.get_pixel(100, 100), 200);
    EXPECT_EQ(d.get_pixel(199, 149), 200);
    EXPECT_EQ(d.get_pixel(200, 150), 3);
    uint8_t row[4];
    d.get_row(98, 100, 4, row);
    EXPECT_EQ(row[0], 3);
    EXPECT_EQ(row[2], 200);
    d.close();
}

TEST_F(SdlDriverTest, APressAndReleaseBetweenPollsIsNotLost) {
    ASSERT_NO_FATAL_FAILURE(open_driver());
    ScreenDriver& d = screen_driver;
    int16_t xy[2];
    poll(d, xy);
    push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 40, 30);
    push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 40, 30);
    EXPECT_EQ(poll(d, xy), KSTV_BUTTON_LEFT);
    EXPECT_EQ(xy[0], 40);
    EXPECT_EQ(xy[1], 30);
    EXPECT_EQ(poll(d, xy), 0);

    push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 500, 500); // confined
    EXPECT_EQ(poll(d, xy), KSTV_BUTTON_RIGHT);
    EXPECT_EQ(poll(d, xy), KSTV_BUTTON_RIGHT); // still held
    EXPECT_EQ(xy[0], 312);
    EXPECT_EQ(xy[1], 192);
    push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 500, 500);
    EXPECT_EQ(poll(d, xy), 0);
}

TEST_F(SdlDriverTest, KeysTextAndClosingTheWindowReachTheBiosKeyboard) {
    ASSERT_NO_FATAL_FAILURE(open_driver());
    ScreenDriver& d = screen_driver;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_F1;
    key.key.keysym.mod = KMOD_LSHIFT;
    SDL_PushEvent(&key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "a\xC3\xA9");
    SDL_PushEvent(&text);
    // The close button types Alt+Q; SDL_QUIT alone (SIGTERM) types nothing.
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    int16_t xy[2];
    poll(d, xy);
    EXPECT_EQ(bios_shift_flags(), 0x02);
    const uint16_t expected[] = {0x3B00, 'a', 0x82, 0x1000};
    for (uint16_t code : expected) {
        ASSERT_TRUE(bios_key_waiting());
        EXPECT_EQ(bios_key_read(), code);
    }
    EXPECT_FALSE(bios_key_waiting());
}

int acted_on = 0;

// Installed after SDL's own handler, ours notes SIGTERM and SIGHUP and
// still tells SDL's, whose SDL_QUIT ends a wait for events; that event
// types nothing (no Quit question).
TEST_F(SdlDriverTest, TerminationSignalsWakeSdlAndTypeNoQuit) {
    LoadedDriver loaded(KSTV_SDL_DRIVER, 320, 200);
    ASSERT_TRUE(loaded.loaded());
    ScreenDriver& d = loaded.driver();
    ASSERT_NE(d.open(0, 0, 312, 192), 0);
    install_termination_handlers();
    set_termination_action([](int signal) { acted_on = signal; });
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::raise(signal);
        EXPECT_EQ(termination_signal(), signal);
        SDL_PumpEvents();
        EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 1) << "SDL was not told";
        int16_t xy[2];
        poll(d, xy);
        EXPECT_FALSE(bios_key_waiting());
        act_on_termination();
        EXPECT_EQ(acted_on, signal);
        EXPECT_EQ(termination_signal(), 0);
    }
    release_termination_chain();
    set_termination_action(nullptr);
    d.close();
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
}

TEST_F(SdlDriverTest, WheelNotchesAndDroppedFilesReachTheProgram) {
    ASSERT_NO_FATAL_FAILURE(open_driver());
    ScreenDriver& d = screen_driver;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2; // towards the user
    wheel.wheel.x = 1;
    SDL_PushEvent(&wheel);
    wheel.wheel.y = 1;
    wheel.wheel.x = 0;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_PushEvent(&wheel);
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    drop.drop.file = SDL_strdup("/tmp/some picture.pcx");
    SDL_PushEvent(&drop);
    int16_t xy[2];
    poll(d, xy);
    const WheelNotches notches = take_wheel_notches();
    EXPECT_EQ(notches.down, 3);
    EXPECT_EQ(notches.across, 1);
    std::string dropped;
    ASSERT_TRUE(take_dropped_file(&dropped));
    EXPECT_EQ(dropped, "/tmp/some picture.pcx");
    EXPECT_FALSE(take_dropped_file(&dropped));
}

TEST_F(SdlDriverTest, TheTitleEntryNamesTheWindow) {
    ASSERT_NO_FATAL_FAILURE(open_driver());
    ScreenDriver& d = screen_driver;
    ASSERT_NE(d.set_title, nullptr);
    d.set_title("Kestrane 256 \xE2\x80\x93 CAT.PCX *");
    SDL_Window* window = SDL_GetKeyboardFocus();
    for (Uint32 id = 1; window == nullptr && id < 100; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Kestrane 256 \xE2\x80\x93 CAT.PCX *");
    // What a window manager shows: the UTF-8 name of this program's X window.
    const CommandOutcome name = run_command(
        "xprop -id $(xwininfo -root -children | awk '/\"sdl_driver_tests\"/ {print $1; exit}') _NET_WM_NAME");
    EXPECT_EQ(name.output, "_NET_WM_NAME(UTF8_STRING) = \"Kestrane 256 \xE2\x80\x93 CAT.PCX *\"\n");
}

// Up to 1000 polls of one kind, stopping once another thread has posted an
// event (as SDL's signal handler posts SDL_QUIT) after a second; whether
// the event came first. Polls that never sleep are all over long before it.
bool woken_during_polls(ScreenDriver& d, bool through_get_buttons) {
    std::atomic<bool> woken{false};
    std::thread waker([&woken] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        woken = true;
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
    });
    int16_t xy[2];
    for (int i = 0; i < 1000 && !woken; ++i) {
        if (through_get_buttons)
            d.get_buttons();
        else
            poll(d, xy);
    }
    const bool first = woken;
    waker.join();
    return first;
}

// An idle poll_mouse sleeps in SDL until something arrives, here the
// posted event; get_buttons, which busy work polls, never sleeps.
TEST_F(SdlDriverTest, AnIdlePollSleepsUntilTheWakerAndGetButtonsNeverSleeps) {
    ASSERT_NO_FATAL_FAILURE(open_driver());
    ScreenDriver& d = screen_driver;
    EXPECT_TRUE(woken_during_polls(d, false));
    EXPECT_FALSE(woken_during_polls(d, true));
    d.close();
}

// Audio opens at the first beep. On a machine without a sound card the
// back end's complaints (ALSA's "cannot find card") stay off the terminal
// and the beep is silent.
TEST_F(SdlDriverTest, ABeepWithoutASoundCardSaysNothing) {
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    ASSERT_NO_FATAL_FAILURE(open_driver());
    testing::internal::CaptureStderr();
    speaker_tone(220, 5);
    speaker_tone(220, 5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A table of 0 x 0 pixels is the desktop driver's: it takes the size of
// the display (Xvfb's 1280 x 1024) when it is loaded.
TEST_F(SdlDriverTest, TheDesktopDriverTakesTheDisplaysSize) {
    LoadedDriver loaded(KSTV_SDL_DRIVER, 0, 0);
    ASSERT_TRUE(loaded.loaded());
    EXPECT_EQ(loaded.table().screen_width, 1280);
    EXPECT_EQ(loaded.table().screen_height, 1024);
    ASSERT_NE(loaded.driver().open(0, 0, 1272, 1016), 0);
    loaded.driver().fill_rect(1270, 1020, 1279, 1023, 9);
    EXPECT_EQ(loaded.driver().get_pixel(1279, 1023), 9);
    loaded.driver().close();
}

// A screen larger than the display (Xvfb's 1280 x 1024) is shown whole in
// a window scaled down to fit it: the corners drawn reach the window's.
TEST_F(SdlDriverTest, AScreenLargerThanTheDisplayIsScaledDownToFit) {
    LoadedDriver loaded(KSTV_SDL_DRIVER, 1920, 1080);
    ASSERT_TRUE(loaded.loaded());
    ScreenDriver& d = loaded.driver();
    ASSERT_NE(d.open(0, 0, 1912, 1072), 0);
    uint8_t palette[256 * 3] = {};
    palette[9 * 3] = 255;
    d.set_palette(palette, 256);
    d.clear_screen(0);
    d.fill_rect(0, 0, 15, 15, 9);
    d.fill_rect(1904, 1064, 1919, 1079, 9);
    int16_t xy[2];
    poll(d, xy); // shows a frame
    SDL_Window* window = SDL_GetKeyboardFocus();
    for (Uint32 id = 1; window == nullptr && id < 100; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    EXPECT_LE(x + width, 1280);
    EXPECT_LE(y + height, 1024);
    EXPECT_EQ(width * 1080 / 1920, height);
    const auto shown = [](int at_x, int at_y) {
        return run_command("import -window root -depth 8 -format '%[hex:p{" + std::to_string(at_x) + "," +
                           std::to_string(at_y) + "}]' info:")
            .output;
    };
    EXPECT_EQ(shown(x + 1, y + 1), "FF0000");
    EXPECT_EQ(shown(x + width - 2, y + height - 2), "FF0000");
    EXPECT_EQ(shown(x + width / 2, y + height / 2), "000000");
    d.close();
}

// After SDL has run its offscreen video, X11 video did not start again in
// the same process (SDL 2.26), so this comes last.
struct Refusal {
    const char* what;
    const char* display;
    const char* video_driver;
};

// Without a display the driver refuses to open and says what to do.
TEST_F(SdlDriverTest, WithoutADisplayRefusesAndNamesTheHeadlessDriverAndTheInstaller) {
    const Refusal cases[] = {
        {"no DISPLAY or WAYLAND_DISPLAY", nullptr, nullptr},
        {"SDL's offscreen video", server_.display().c_str(), "offscreen"},
        {"SDL's dummy video", server_.display().c_str(), "dummy"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.display != nullptr)
            ::setenv("DISPLAY", c.display, 1);
        else
            ::unsetenv("DISPLAY");
        if (c.video_driver != nullptr)
            ::setenv("SDL_VIDEODRIVER", c.video_driver, 1);
        else
            ::unsetenv("SDL_VIDEODRIVER");
        LoadedDriver loaded(KSTV_SDL_DRIVER, 320, 200);
        ASSERT_TRUE(loaded.loaded());
        testing::internal::CaptureStderr();
        EXPECT_EQ(loaded.driver().open(0, 0, 312, 192), 0);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("needs a display"), std::string::npos) << message;
        EXPECT_NE(message.find("headless"), std::string::npos) << message;
        EXPECT_NE(message.find("installer"), std::string::npos) << message;
    }
}

TEST(SdlKeys, KeyPressesThatTypeNoTextBecomeBiosCodes) {
    struct Case {
        SDL_Scancode scancode;
        uint16_t modifiers;
        uint16_t code;
    };
    const Case cases[] = {
        {SDL_SCANCODE_F1, 0, 0x3B00},
        {SDL_SCANCODE_F10, 0, 0x4400},
        {SDL_SCANCODE_RETURN, 0, 13},
        {SDL_SCANCODE_ESCAPE, 0, 27},
        {SDL_SCANCODE_BACKSPACE, 0, 8},
        {SDL_SCANCODE_HOME, 0, 0x4700},
        {SDL_SCANCODE_DELETE, 0, 0x5300},
        {SDL_SCANCODE_LEFT, KMOD_LCTRL, 0x7300},
        {SDL_SCANCODE_PAGEDOWN, KMOD_RCTRL, 0x7600},
        {SDL_SCANCODE_UP, 0, 0x4800},
        {SDL_SCANCODE_Q, KMOD_LALT, 0x1000},
        {SDL_SCANCODE_M, KMOD_RALT, 0x3200},
        {SDL_SCANCODE_1, KMOD_LALT, 0x7800},
        {SDL_SCANCODE_0, KMOD_LALT, 0x8100},
        {SDL_SCANCODE_X, KMOD_LCTRL, 24},
        {SDL_SCANCODE_A, 0, 0}, // typed as text
        {SDL_SCANCODE_5, KMOD_LSHIFT, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdl_key_code(c.scancode, c.modifiers), c.code) << SDL_GetScancodeName(c.scancode);
    EXPECT_EQ(sdl_shift_flags(KMOD_RSHIFT | KMOD_LALT), 0x09);
    EXPECT_EQ(sdl_shift_flags(KMOD_LSHIFT | KMOD_RCTRL), 0x06);
}

} // namespace
