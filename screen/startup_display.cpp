#include "screen/startup_display.h"

#include "resources/startup_resources.h"
#include "screen/display.h"
#include "screen/screen_driver.h"

namespace {

// The palette handed to the display at start-up; open_display fills it.
uint8_t startup_palette[256 * 3];

} // namespace

void load_startup_resources_and_driver(DosHandle resource_file) {
    load_startup_resources(resource_file, startup_resources);
    screen_driver_install(startup_resources.driver_table, startup_resources.driver_part);
}

bool startup_driver_loaded() { return screen_driver_installed(); }

bool open_startup_display(uint16_t* processor) { return open_display(startup_palette, processor); }

void close_display() {
    if (!screen_driver_installed()) return;
    screen_driver.hide_pointer();
    screen_driver.close();
}
