#include "installer/page_menu.h"

#include "installer/screen_frame.h"
#include "platform/console/console.h"
#include "platform/console/console_keys.h"

const char* const page_names[5] = {"RUN TIME DEFAULTS ", "EDIT SCREEN DRIVERS", "EDIT PRINTERS", "ABORT",
                                   "SAVE CONFIGURATION"};

namespace {

constexpr int first_line_row = 10;
constexpr int line_column = 4;
constexpr const char* key_labels[5] = {" F1: ", " F2: ", " F3: ", " F9: ", "F10: "};

} // namespace

uint16_t page_menu(const InstallerState& state) {
    draw_page_title("KST 256", nullptr);
    draw_status_line("   Select an installation page", attribute_normal);
    const bool shown[5] = {true, state.screen_drivers.handle != 0, state.printer_drivers.handle != 0, true,
                           true};
    for (int line = 0; line < 5; ++line) {
        if (!shown[line]) continue;
        console_set_cursor(first_line_row + line, line_column);
        console_write(key_labels[line], attribute_bright);
        console_write(page_names[line], attribute_normal);
    }
    hide_cursor();
    return console_read_key();
}
