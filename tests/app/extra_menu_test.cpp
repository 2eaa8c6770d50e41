// The Extra menu's settings reach their commands through the command table.
#include "imageops/grid_settings.h"
#include "imageops/line_width.h"
#include "platform/bios_keyboard.h"
#include "tests/app/app_fixture.h"
#include "ui/menu_static.h"

namespace {

using ExtraMenuTest = AppTest;

TEST_F(ExtraMenuTest, AltGFlipsTheGridOfAnOpenPictureOnly) {
    start_program();
    bios_key_push(0x2200); // Alt+G before any picture: nothing
    passes(1);
    EXPECT_FALSE(grid_settings.on);

    open_picture(200, 150);
    bios_key_push(0x2200);
    passes(1);
    EXPECT_TRUE(grid_settings.on);
    bios_key_push(0x2200);
    passes(1);
    EXPECT_FALSE(grid_settings.on);
}

TEST_F(ExtraMenuTest, EveryLineWidthEntryChoosesItsWidth) {
    start_program();
    open_picture(200, 150);
    for (uint16_t k = 0; k < line_width_entry_count; ++k) {
        SCOPED_TRACE(k);
        MenuEntry& entry = extra_menu.entries[5 + k];
        ASSERT_NE(entry.handler, nullptr);
        entry.handler(static_cast<uint16_t>(5 + k), 1);
        EXPECT_EQ(line_width, line_width_table[k]);
    }
}

} // namespace
