#include "app/startup_steps.h"

#include "app/about_box.h"
#include "app/main_loop.h"
#include "app/menu_setup.h"
#include "app/program_steps.h"
#include "commands/command_open.h"
#include "screen/startup_display.h"

// The paint program's steps.
const StartupSteps startup_steps = {
    .reset_brushes = reset_brushes_step,
    .load_resources = load_resources_step,
    .screen_driver_loaded = startup_driver_loaded,
    .select_image_memory = select_image_memory_step,
    .open_display = open_display_step,
    .hide_text_cursor = nullptr, // the host's text screen shows no cursor during graphics
    .set_up_menu_bar = set_up_menu_bar,
    .check_resources = check_resources,
    .open_picture = open_named,
    .run_startup_function = run_startup_function_step,
    .main_loop = main_loop,
    .close_display = close_display,
    .release_images = release_images_step,
    .show_exit_screen = show_exit_screen,
};
