// Events, keys, colours and the display start-up, on the headless driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "imagemem/nearest_colour.h"
#include "platform/bios_keyboard.h"
#include "screen/colours.h"
#include "screen/display.h"
#include "screen/events.h"
#include "screen/keys.h"
#include "tests/drivers/driver_fixture.h"

namespace {

namespace fs = std::filesystem;

TEST(PointInRect, RightAndBottomAreOutside) {
    Rect r{};
    set_rect(r, 10, 20, 30, 40);
    struct Case {
        int16_t x, y;
        bool inside;
    };
    const Case cases[] = {{10, 20, true}, {29, 39, true},  {30, 25, false}, {15, 40, false},
                          {9, 25, false}, {15, 19, false}, {30, 40, false}};
    for (const Case& c : cases) EXPECT_EQ(point_in_rect({c.x, c.y}, r), c.inside) << c.x << "," << c.y;
    EXPECT_FALSE(point_in_rect({5, 5}, Rect{5, 5, 5, 5})); // empty
}

TEST(NearestColour, WeightsComponentsAndPrefersTheLowerIndex) {
    uint8_t palette[5 * 3] = {10, 10, 10, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255, 255, 255};
    EXPECT_EQ(nearest_colour(255, 255, 255, palette, 5), 1); // white twice: the lower index
    EXPECT_EQ(nearest_colour(0, 0, 0, palette, 5), 3);
    EXPECT_EQ(nearest_colour(0, 0, 0, palette, 3), 0);
    // Red counts 3, green 4, blue 2.
    uint8_t weighted[2 * 3] = {10, 0, 10, 0, 0, 0}; // 300 + 400 + 200 against 400
    EXPECT_EQ(nearest_colour(0, 10, 0, weighted, 2), 1);
    uint8_t red_or_blue[2 * 3] = {0, 0, 12, 10, 0, 0}; // 2*144 = 288 against 3*100 = 300
    EXPECT_EQ(nearest_colour(0, 0, 0, red_or_blue, 2), 0);
}

TEST(ReadKey, ExtendedKeysAreScanCodeTimes256AndTheHookHasTheLastWord) {
    bios_key_clear();
    bios_key_push(0x1C0D); // Enter with its scan code
    bios_key_push(0x4B00); // Left
    bios_key_push(0x7800); // Alt+1
    bios_key_push('x');
    EXPECT_EQ(read_key(), 13);
    EXPECT_EQ(read_key(), 0x4B00);
    set_key_hook([](uint16_t key) -> uint16_t { return key == 0x7800 ? 0 : key + 1; });
    EXPECT_EQ(read_key(), 0);
    EXPECT_EQ(read_key(), 'y');
    set_key_hook(nullptr);
    EXPECT_EQ(alt_key_table[0].code, 0x1000);
    EXPECT_EQ(alt_key_table[35].code, 0x8100);
    EXPECT_EQ(alt_key_table[35].character, '0');
    EXPECT_EQ(alt_key_table[36].code, -1);
}

class ScreenTest : public ::testing::Test {
protected:
    fs::path dir =
        fs::temp_directory_path() / ("kstv-screen-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::create_directories(dir);
        ::setenv("KSTV_LOG", (dir / "log").c_str(), 1);
        ::unsetenv("KSTV_SCRIPT");
        bios_key_clear();
    }
    void TearDown() override {
        ::unsetenv("KSTV_LOG");
        ::unsetenv("KSTV_SCRIPT");
        fs::remove_all(dir);
    }
    void script(const std::string& text) {
        std::ofstream(dir / "script") << text;
        ::setenv("KSTV_SCRIPT", (dir / "script").c_str(), 1);
    }
    std::string log() {
        std::ifstream in(dir / "log");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(ScreenTest, APushedBackClickComesOnceAsTheLeftButtonBeforeTheMouse) {
    script("click 7 8 R\n");
    LoadedDriver loaded(KSTV_HEADLESS_DRIVER, 64, 48);
    ASSERT_TRUE(loaded.loaded());
    ASSERT_NE(screen_driver.open(0, 0, 56, 40), 0);
    push_back_click({30, 31});
    Point p{};
    EXPECT_EQ(get_event(p), 1);
    EXPECT_EQ(p.x, 30);
    EXPECT_EQ(p.y, 31);
    EXPECT_EQ(get_event(p), 2); // the script's first poll
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(get_event(p), 0);
    push_back_click({-1, 5}); // no click
    EXPECT_EQ(get_event(p), 0);
}

TEST_F(ScreenTest, ABeepWhileAButtonIsHeldReturnsAfterTheRelease) {
    script("down\nwait 4\nup\nmove 9 9\n");
    LoadedDriver loaded(KSTV_HEADLESS_DRIVER, 64, 48);
    ASSERT_TRUE(loaded.loaded());
    ASSERT_NE(screen_driver.open(0, 0, 56, 40), 0);
    beep();
    EXPECT_EQ(log(), "beep\n");
    Point p{};
    EXPECT_EQ(get_event(p), 0);
    EXPECT_EQ(p.x, 9); // down, four waits and up were used up by the beep
}

TEST_F(ScreenTest, OpenDisplayLoadsAGreyRampAndChoosesTheInterfaceColours) {
    LoadedDriver loaded(KSTV_HEADLESS_DRIVER, 64, 48);
    ASSERT_TRUE(loaded.loaded());
    set_key_hook([](uint16_t) -> uint16_t { return 0; });
    uint8_t palette[256 * 3] = {};
    uint16_t processor = 0;
    ASSERT_TRUE(open_display(palette, &processor));
    EXPECT_EQ(processor, 486);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(palette[i * 3 + 1], i);
    const KstvScreenTable& t = loaded.table();
    EXPECT_EQ(t.white, 255);
    EXPECT_EQ(t.black, 0);
    EXPECT_EQ(t.grey, 128);
    EXPECT_EQ(t.light_grey, 192);
    EXPECT_EQ(t.dark_grey, 64);
    EXPECT_EQ(screen_driver.get_pixel(63, 47), 128);
    EXPECT_EQ(log(), "set_palette 256\n");
    bios_key_push('k');
    EXPECT_EQ(read_key(), 'k'); // the hook was removed

    static int redraws = 0;
    set_ui_redraw_hook([] { ++redraws; });
    uint8_t inverted[256 * 3];
    for (int i = 0; i < 256 * 3; ++i) inverted[i] = static_cast<uint8_t>(255 - i / 3);
    refresh_ui_colours(inverted);
    set_ui_redraw_hook(nullptr);
    EXPECT_EQ(t.white, 0);
    EXPECT_EQ(t.black, 255);
    EXPECT_EQ(t.light_grey, 63);
    EXPECT_EQ(screen_driver.get_pixel(0, 0), 63);
    EXPECT_EQ(redraws, 1);
}

} // namespace
