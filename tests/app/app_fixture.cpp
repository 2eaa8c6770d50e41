#include "tests/app/app_fixture.h"

#include <cstring>

#include "app/magnifier.h"
#include "app/menu_setup.h"
#include "app/main_loop.h"
#include "app/picture_setup.h"
#include "imagemem/bitmap.h"
#include "imageops/grid_settings.h"
#include "paint/canvas_action.h"
#include "paint/tool_box.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "resources/config_block.h"
#include "ui/menu_static.h"

namespace {

// A 32 x 32 icon: a frame.
uint8_t test_icon[4 + 32 * 4];

ConfigBlock saved_config;

} // namespace

void AppTest::SetUp() {
    UiTest::SetUp();
    saved_config = config_block;
    test_icon[0] = test_icon[2] = 31;
    for (int y = 0; y < 32; ++y)
        for (int b = 0; b < 4; ++b)
            test_icon[4 + y * 4 + b] = y == 0 || y == 31 ? 0xFF : b == 0 ? 0x80 : b == 3 ? 0x01 : 0;
    for (const uint8_t*& icon : tool_icons) icon = test_icon;
    for (IconButton& button : tool_buttons) button = {};
    bios_set_shift_flags(0);
}

void AppTest::TearDown() {
    reset_canvas_history();
    reset_app_state();
    grid_reset();
    config_block = saved_config;
    reset_static_menus();
    UiTest::TearDown();
}

void AppTest::start_program(const std::string& script) {
    start(script);
    reset_app_state();
    install_magnifier();
    for (int i = 0; i < 256; ++i) std::memset(current_palette + 3 * i, i, 3);
    set_up_menu_bar();
}

void AppTest::open_picture(uint16_t width, uint16_t height, bool full) {
    config_block.image_memory = image_memory_dos;
    select_back_end(image_memory_dos);
    picture = bitmap_create(width, height, 8, 0);
    ASSERT_NE(picture, nullptr);
    std::vector<uint8_t> row(width);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) row[x] = picture_colour(x, y);
        bitmap_put_row(row.data(), y, picture);
    }
    config_block.full_screen = full ? 0xFFFF : 0;
    picture_setup();
}

uint8_t AppTest::picture_pixel(int x, int y) const { return bitmap_get_row(y, picture)[x]; }

void AppTest::passes(int count) {
    for (int i = 0; i < count; ++i) main_loop_pass();
}
