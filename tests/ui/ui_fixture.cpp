/*
 * Runs UI tests against a headless screen driver that takes its input from a script file and
 * leaves a log, snapshots and a readable screen. SetUp makes a folder for these files and resets
 * program state left by an earlier test. After that, start writes the script, loads the driver and
 * opens the display, and has to come before anything that draws or reads the screen. Pictures come
 * from the live screen or a snapshot file and are compared pixel by pixel. TearDown drops the
 * driver, then deletes the folder.
 */
#include "tests/ui/ui_fixture.h"

#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/bios_keyboard.h"
#include "platform/dos_memory.h"
#include "screen/display.h"
#include "screen/events.h"
#include "screen/screen_driver.h"
#include "ui/hit_test.h"
#include "resources/messages.h"
#include "ui/window.h"

void UiTest::SetUp() {
    // A parameterised test's name holds a '/', which would make the folder
    // a subfolder and leave its parent behind at the tear-down.
    std::string test_name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test_name.begin(), test_name.end(), '/', '_');
    dir =
        std::filesystem::temp_directory_path() / ("kstv-ui-" + std::to_string(::getpid()) + "-" + test_name);
    std::filesystem::create_directories(dir);
    ::setenv("KSTV_LOG", path("log").c_str(), 1);
    // A loop that never ends runs out of script and ends the test program.
    ::setenv("KSTV_POLL_LIMIT", "5000", 1);
    // These belong to the whole program and outlast a test, so keys, a memory limit or replaced
    // messages left by one would change the next.
    bios_key_clear();
    dos_set_memory_budget(0);
    reset_messages();
    menu_bar_rect = {0, 0, 0, 0};
    push_back_click({-1, -1});
}

void UiTest::TearDown() {
    driver_.reset();
    ::unsetenv("KSTV_LOG");
    ::unsetenv("KSTV_SCRIPT");
    ::unsetenv("KSTV_POLL_LIMIT");
    dos_set_memory_budget(0);
    std::filesystem::remove_all(dir);
}

void UiTest::start(const std::string& script_text) {
    driver_.reset(); // a second start replaces the driver and its script
    bios_key_clear();
    // The unnamed stream is closed at the end of this statement, so the script is complete on disk
    // before the driver is loaded.
    std::ofstream(dir / "script") << script_text;
    ::setenv("KSTV_SCRIPT", path("script").c_str(), 1);
    driver_ = std::make_unique<LoadedDriver>(KSTV_HEADLESS_DRIVER, screen_width, screen_height);
    ASSERT_TRUE(driver_->loaded());
    uint8_t palette[256 * 3];
    uint16_t processor = 0;
    set_desktop_hook(make_desktop_window);
    ASSERT_TRUE(open_display(palette, &processor));
}

int UiTest::beeps() const {
    std::ifstream in(dir / "log");
    std::string line;
    int count = 0;
    while (std::getline(in, line)) count += line == "beep" ? 1 : 0;
    return count;
}

Picture UiTest::screen() const {
    Picture p{screen_width, screen_height, {}};
    // The driver puts 4 bytes ahead of the pixels, so 640 * 480 needs 307204 bytes; those 4 are
    // left out of the picture.
    std::vector<uint8_t> image(4 + size_t(screen_width) * screen_height);
    screen_driver.get_image(0, 0, screen_width - 1, screen_height - 1, image.data());
    p.pixels.assign(image.begin() + 4, image.end());
    return p;
}

Picture read_snapshot(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture p;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return p;
    image.format = PNG_FORMAT_GRAY;
    std::vector<uint8_t> grey_pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, grey_pixels.data(), 0, nullptr) == 0) return p;
    // The size is set only once the pixels are read, so a failure at either step returns a 0 x 0
    // picture, which a check of the width catches.
    p.width = static_cast<int>(image.width);
    p.height = static_cast<int>(image.height);
    p.pixels = std::move(grey_pixels);
    return p;
}

Picture UiTest::text_picture(const char* text, uint8_t fg, uint8_t bg) const {
    const Picture before = screen();
    screen_driver.draw_text(0, 0, fg, bg, text);
    const int width = 8 * static_cast<int>(std::string(text).size());
    Picture drawn = crop(screen(), 0, 0, width - 1, 7);
    // The text was drawn on the real screen, so its 8 rows are put back from the earlier picture.
    // A text may have 80 characters at most, 8 * 80 being the screen's width.
    for (int y = 0; y < 8; ++y)
        screen_driver.put_row(0, static_cast<int16_t>(y), static_cast<uint16_t>(width),
                              before.pixels.data() + y * before.width);
    return drawn;
}

void UiTest::polls(int count) {
    Point p{};
    for (int i = 0; i < count; ++i) get_event(p);
}

bool UiTest::shows_text_anywhere(const Picture& picture, const char* text, uint8_t fg, uint8_t bg) const {
    const Picture drawn = text_picture(text, fg, bg);
    const auto matches_at = [&](int left, int top) {
        for (int y = 0; y < drawn.height; ++y)
            for (int x = 0; x < drawn.width; ++x)
                if (picture.at(left + x, top + y) != drawn.at(x, y)) return false;
        return true;
    };
    for (int top = 0; top + drawn.height <= picture.height; ++top)
        for (int left = 0; left + drawn.width <= picture.width; ++left)
            if (matches_at(left, top)) return true;
    return false;
}

// Both corners are included, so 0 to 7 gives 8 pixels. The rectangle must lie inside the picture,
// since at() does not check its indexes.
Picture crop(const Picture& picture, int left, int top, int right, int bottom) {
    Picture out{right - left + 1, bottom - top + 1, {}};
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) out.pixels.push_back(picture.at(x, y));
    return out;
}
