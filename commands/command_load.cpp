#include "commands/command_load.h"

#include <cstring>

#include "commands/command_state.h"
#include "files/format_table.h"
#include "files/picture_load.h"
#include "paint/tool_state.h"
#include "platform/bios_keyboard.h"
#include "platform/bios_time.h"
#include "resources/config_block.h"
#include "screen/keys.h"
#include "screen/pointer_shapes.h"
#include "screen/screen_driver.h"
#include "ui/edit_field.h"
#include "ui/message_box.h"
#include "ui/progress.h"

namespace {

// The screen driver takes in typed keys (and shows the bar) only when it
// is polled; once on the first row and then every few rows' worth of time
// keeps Esc working without slowing the load.
constexpr uint32_t poll_interval_ms = 20;

struct LoadBox {
    ProgressHandle handle;
    uint32_t last_poll;
};

void open_box(void* context, const char* title) {
    *static_cast<LoadBox*>(context) = {progress_open(title, true), 0};
}

// After each row: the bar, then Esc (other keys are read and dropped) or
// the request to end the program.
bool step_box(void* context, uint32_t done, uint32_t total) {
    auto& box = *static_cast<LoadBox*>(context);
    progress_update(box.handle, done, total);
    const uint32_t now = host_milliseconds();
    if (done == 0 || now - box.last_poll >= poll_interval_ms) {
        screen_driver.get_buttons();
        box.last_poll = now;
    }
    return !operation_stopped();
}

void close_box(void* context) {
    auto& box = *static_cast<LoadBox*>(context);
    progress_close(box.handle);
    box.handle = nullptr;
}

} // namespace

uint16_t load_picture_file(PictureInfo* info, const char* path) {
    LoadBox box{};
    const PictureProgress progress{open_box, step_box, close_box, &box};
    PictureLoad load{};
    load.sort_palette = config_block.sort_palette != 0;
    load.progress = &progress;
    busy_pointer();
    const uint16_t result = load_picture(info, path, &load);
    arrow_pointer();
    if (result != PICTURE_OK) return result;
    picture = load.picture;
    std::memcpy(current_palette, load.palette, sizeof current_palette);
    return PICTURE_OK;
}

bool open_picture_file(const char* path) {
    PictureInfo info{};
    const uint16_t result = load_picture_file(&info, path);
    if (result != PICTURE_OK) {
        error_box(result);
        return false;
    }
    app_state.picture_open = 0xFF;
    file_command_hooks.picture_setup();
    char extension[FORMAT_EXTENSION_SIZE];
    fmt_path_extension(path, extension);
    set_current_file_type(extension);
    show_canvas();
    return true;
}
