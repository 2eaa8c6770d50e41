#include "app/startup_steps.h"

#include "screen/startup_display.h"

// Entries are filled as the subsystems that provide them are built in.
const StartupSteps startup_steps = {
    .reset_brushes = nullptr,
    .load_resources = load_startup_resources_and_driver,
    .screen_driver_loaded = startup_driver_loaded,
    .select_image_memory = nullptr,
    .open_display = open_startup_display,
    .hide_text_cursor = nullptr, // the host's text screen shows no cursor during graphics
    .set_up_menu_bar = nullptr,
    .check_resources = nullptr,
    .open_picture = nullptr,
    .run_startup_function = nullptr,
    .main_loop = nullptr,
    .close_display = close_display,
    .release_images = nullptr,
    .show_exit_screen = nullptr,
};
