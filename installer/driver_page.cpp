#include "installer/driver_page.h"

#include <cstdio>

#include "installer/driver_install.h"
#include "installer/screen_frame.h"
#include "platform/console/console.h"
#include "platform/console/console_keys.h"

namespace {

constexpr int first_list_row = 3;
constexpr int list_column = 4;
constexpr int visible_rows = status_row - first_list_row; // rows 3 to 24
constexpr char chosen_mark = static_cast<char>(240);

struct PageView {
    const DriverList* list;
    uint16_t chosen;
    uint16_t highlighted;
    uint16_t first_shown; // the list scrolls when it does not fit rows 3 to 24
};

void draw_list(const PageView& view) {
    for (int row = 0; row < visible_rows; ++row) {
        const int index = view.first_shown + row;
        console_set_cursor(first_list_row + row, list_column);
        console_fill(' ', attribute_normal, 32);
        if (index >= view.list->count) continue;
        char line[40];
        std::snprintf(line, sizeof line, "%c %-30.30s", index == view.chosen ? chosen_mark : ' ',
                      view.list->entries[index].name);
        console_write(line, index == view.highlighted ? attribute_inverse : attribute_normal);
    }
}

void move_highlight(PageView& view, bool down) {
    const uint16_t last = static_cast<uint16_t>(view.list->count - 1);
    if (down)
        view.highlighted = view.highlighted == last ? 0 : static_cast<uint16_t>(view.highlighted + 1);
    else
        view.highlighted = view.highlighted == 0 ? last : static_cast<uint16_t>(view.highlighted - 1);
    if (view.highlighted < view.first_shown) view.first_shown = view.highlighted;
    if (view.highlighted >= view.first_shown + visible_rows)
        view.first_shown = static_cast<uint16_t>(view.highlighted - visible_rows + 1);
}

void report_failure(DriverInstallResult result) {
    char message[80];
    std::snprintf(message, sizeof message, driver_install_message(result), resource_file_name);
    draw_status_line(message, attribute_inverse);
    console_bell();
    hide_cursor();
    console_read_key();
}

} // namespace

void driver_page(const DriverLibrary& library, DosHandle resources) {
    draw_page_title("KST 256", nullptr);
    draw_status_line(" Wait...", attribute_normal);
    hide_cursor();
    console_update();
    PageView view{&library.list, 0, 0, 0};
    view.chosen = find_installed_driver(resources, *library.kind, library.list);
    view.highlighted = view.chosen;
    if (view.highlighted >= visible_rows)
        view.first_shown = static_cast<uint16_t>(view.highlighted - visible_rows + 1);
    draw_status_line("   \x17 to move, \x11\xC4\xD9 to select, F9 to abort, F10 to use this selection",
                     attribute_normal);
    for (;;) {
        draw_list(view);
        hide_cursor();
        switch (console_read_key()) {
        case key_up:
            move_highlight(view, false);
            break;
        case key_down:
            move_highlight(view, true);
            break;
        case key_enter:
            view.chosen = view.highlighted;
            break;
        case key_f9:
            return;
        case key_f10: {
            draw_status_line(" Wait...", attribute_normal);
            hide_cursor();
            console_update();
            const DriverInstallResult result =
                install_driver(resources, library.handle, *library.kind, library.list.entries[view.chosen]);
            if (result != DriverInstallResult::done) report_failure(result);
            return;
        }
        default:
            break;
        }
    }
}
