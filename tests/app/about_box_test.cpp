// The About box and its facts, with a "UNI_" picture in a resource file.
#include <cstring>
#include <vector>

#include "app/about_box.h"
#include "document/document.h"
#include "resources/config_block.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"
#include "tests/app/app_fixture.h"
#include "tests/support/temp_drive.h"

namespace {

constexpr int picture_height = 96;
constexpr int bottom = 149 + picture_height; // the window is (48, 56, 416, bottom)

class AboutBoxTest : public AppTest {
protected:
    TempDrive drive;
    void SetUp() override {
        AppTest::SetUp();
        const std::string file = drive.dos("ABOUT.RES");
        ASSERT_TRUE(res_create(file.c_str(), "about"));
        resource_file = res_open(file.c_str());
        ASSERT_NE(resource_file, 0);
        // 16 x 96, stored inverted: all bits clear in the file, all black shown.
        std::vector<uint8_t> entry = {15, 0, picture_height - 1, 0};
        entry.resize(4 + 2 * picture_height, 0);
        ASSERT_TRUE(res_append(resource_file, "UNI_", 0, static_cast<uint16_t>(entry.size()), entry.data()));
        config_block.processor = 386;
    }
    void TearDown() override {
        res_close(resource_file);
        resource_file = 0;
        AppTest::TearDown();
    }
    // The text ending 16 pixels inside the right edge on line i.
    bool right_line(const Picture& s, int i, const char* text) {
        const int n = static_cast<int>(std::strlen(text));
        const int x = 416 - 8 * n - 16, y = bottom - 79 + 10 * i;
        return crop(s, x, y, x + 8 * n - 1, y + 7) == text_picture(text, black, light_grey);
    }
};

TEST_F(AboutBoxTest, WithoutAPictureThreeFactsWithOneFour) {
    for (bool with_picture : {false, true}) {
        SCOPED_TRACE(with_picture);
        start_program("wait 1\nsnap " + path("about.png") + "\nclick 380 " + std::to_string(bottom - 16));
        if (with_picture) open_picture(100, 100);
        const Picture before = screen();
        about_box();
        const Picture s = snapshot("about.png");
        ASSERT_EQ(s.width, screen_width);
        EXPECT_TRUE(right_line(s, 1, "80386 processor"));
        EXPECT_TRUE(right_line(s, 2, "Headless 640 x 480") || right_line(s, 2, screen_driver.table->name));
        EXPECT_EQ(right_line(s, 3, "DOS image memory"), with_picture);
        if (!with_picture) {
            for (int x = 200; x < 400; ++x) EXPECT_EQ(s.at(x, bottom - 79 + 33), light_grey);
        }
        // The version of the configuration block, centred on line 0.
        const char* line = "Kestrane 256 version 2.0d";
        const int n = static_cast<int>(std::strlen(line));
        const int x = 48 + (416 - 48 - 8 * n) / 2;
        EXPECT_TRUE(crop(s, x, 56 + 28, x + 8 * n - 1, 56 + 35) == text_picture(line, black, light_grey));
        // The picture at the bottom left, black.
        EXPECT_EQ(s.at(48, bottom - picture_height - 1), black);
        EXPECT_EQ(s.at(63, bottom - 2), black);
        EXPECT_TRUE(screen() == before) << "closing restores the screen";
        EXPECT_EQ(beeps(), 0);
        TearDown();
        SetUp();
    }
}

TEST_F(AboutBoxTest, OtherPressesBeepUntilOk) {
    start_program("click 100 100\nclick 600 400\nclick 380 " + std::to_string(bottom - 16));
    about_box();
    EXPECT_EQ(beeps(), 2);
}

} // namespace
