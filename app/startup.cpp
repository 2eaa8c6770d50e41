#include "app/startup.h"

#include <cstring>
#include <string>

#include "app/banner.h"
#include "app/directories.h"
#include "app/options.h"
#include "app/picture_argument.h"
#include "app/signal_ending.h"
#include "platform/break_handler.h"
#include "platform/termination_signal.h"
#include "platform/text_screen.h"
#include "resources/config_block.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"

namespace {

constexpr char resource_file_name[] = "KSTV.RES";
constexpr size_t resource_path_size = 130;

int fail_before_display(const char* message) {
    text_screen_print_line(message);
    return 1;
}

template <typename Step, typename... Arguments>
void run_step(Step step, Arguments... arguments) {
    if (step != nullptr) step(arguments...);
}

// resource_path followed directly by the file name; no separator is added,
// so the path must end in a backslash. A field without its NUL gives none.
bool build_resource_path(char (&path)[resource_path_size]) {
    const size_t length = strnlen(config_block.resource_path, sizeof config_block.resource_path);
    if (length == sizeof config_block.resource_path) return false;
    std::memcpy(path, config_block.resource_path, length);
    std::memcpy(path + length, resource_file_name, sizeof resource_file_name);
    return true;
}

void tear_down(const StartupSteps& steps) {
    release_termination_chain(); // the window library's handler goes with the display
    run_step(steps.close_display);
    text_screen_clear();
    run_step(steps.release_images);
}

// The exit screen also closes the resource file; its result is the status.
int exit_screen(const StartupSteps& steps) {
    run_step(steps.show_exit_screen);
    res_close(resource_file);
    resource_file = 0;
    return 0;
}

} // namespace

int run_paint_program(int argument_count, const char* const* arguments, const StartupSteps& steps) {
    text_screen_clear();
    run_step(steps.reset_brushes);

    char path[resource_path_size];
    if (!build_resource_path(path) || (resource_file = res_open(path)) == 0)
        return fail_before_display("Error opening the resource file.");

    run_step(steps.load_resources, resource_file);
    if (steps.screen_driver_loaded == nullptr || !steps.screen_driver_loaded())
        return fail_before_display("KST 256 hasn't been configured.");
    if (!banner_intact()) return fail_before_display("This application has been damaged.");

    for (int k = 1; k < argument_count; ++k)
        if (arguments[k][0] == '/') apply_option(arguments[k], &config_block);
    std::string picture_path;
    const PictureArgument picture = picture_argument(argument_count, arguments, &picture_path);
    if (picture == PictureArgument::outside_drives) {
        host_report_line((picture_path + ": no DOS drive holds this file; map its folder with "
                                         "KSTV_DRIVE_<letter>=FOLDER")
                             .c_str());
        return 1;
    }

    run_step(steps.select_image_memory, config_block.image_memory);
    uint16_t processor = 0;
    if (steps.open_display == nullptr || !steps.open_display(&processor))
        return fail_before_display("Can't locate the mouse driver.");
    config_block.processor = processor;
    run_step(steps.hide_text_cursor);
    install_break_handler();

    run_step(steps.set_up_menu_bar);
    if (steps.check_resources != nullptr && !steps.check_resources()) {
        run_step(steps.close_display);
        text_screen_clear();
        exit_screen(steps);
        return 1;
    }
    capture_directories();
    prepare_signal_ending(steps, picture_dir);
    name_recovery_copies(picture_dir, picture == PictureArgument::named ? picture_path : "");

    if (picture == PictureArgument::named)
        run_step(steps.open_picture, picture_path.c_str());
    else
        run_step(steps.run_startup_function, config_block.startup_function);
    run_step(steps.main_loop);
    return tear_down_run(steps);
}

int tear_down_run(const StartupSteps& steps) {
    tear_down(steps);
    return exit_screen(steps);
}
