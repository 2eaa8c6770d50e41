#include "commands/save_screen.h"

#include <cstring>
#include <string>

#include "commands/clipboard_window_selector.h"
#include "files/format_table.h"
#include "files/picture_save.h"
#include "document/document.h"
#include "platform/dos_file.h"
#include "platform/dos_memory.h"
#include "resources/config_block.h"
#include "resources/resource_handle.h"
#include "screen/pointer_shapes.h"
#include "ui/drawing.h"
#include "ui/message_box.h"
#include "resources/messages.h"
#include "ui/support_file_chooser.h"

namespace {

constexpr uint16_t msg_overwrite = 41;
constexpr uint16_t capture_depth = 8;

bool capturing = false;

struct ScreenRows {
    uint8_t* row; // screen_width bytes
    uint16_t width, height;
};

// Screen row y as it is now, read with the pointer out of the way.
const uint8_t* screen_row(void* context, uint16_t y) {
    auto& rows = *static_cast<ScreenRows*>(context);
    if (y >= rows.height) return nullptr;
    const PointerHidden hidden;
    screen_driver.get_row(0, static_cast<int16_t>(y), rows.width, rows.row);
    return rows.row;
}

void describe_screen(const ScreenRows& rows, PictureInfo& info) {
    info.width = rows.width;
    info.height = rows.height;
    info.bytes_per_row = rows.width;
    info.bits_per_pixel = capture_depth;
    info.size = static_cast<uint32_t>(rows.width) * rows.height;
    std::memcpy(info.palette, current_palette, sizeof info.palette);
}

// Names the file and writes the screen through the module.
void capture_with(const FormatModule& module, ScreenRows& rows, const std::string& type) {
    const std::string pattern = "*." + type;
    char name[file_selector_name_size];
    if (!select_support_name(pattern.c_str(), nullptr, name)) return;
    const std::string path = support_path_with_type(name, type);
    PictureInfo info{};
    set_creator_text(info.creator);
    describe_screen(rows, info);
    uint16_t options = format_option_word(&module);
    if (dos_file_exists(path.c_str())) {
        if (confirm_box(message(msg_overwrite), name_with_type(name, type).c_str()) == 0) return;
        options |= PICTURE_OPTION_OVERWRITE;
    } else {
        options |= PICTURE_OPTION_NEW_FILE;
    }
    busy_pointer();
    const uint16_t result = save_replacing(module, &info, path.c_str(), screen_row, &rows, options, nullptr);
    arrow_pointer();
    if (result != PICTURE_OK) error_box(result);
}

// The capture's own copy of the module of its type. Alt+1 may arrive
// while a load or save waits in a module for Esc, so the capture leaves
// the registered modules loaded: freeing the running one would pull its
// code from under that call.
FormatModule* load_capture_module(const std::string& type) {
    const FormatRecord* record = fmt_find_extension(type.c_str());
    if (record == nullptr) return nullptr;
    return format_module_load(resource_file, record->resource_id, nullptr);
}

void capture() {
    const KstvScreenTable& table = *screen_driver.table;
    ScreenRows rows{static_cast<uint8_t*>(dos_alloc(table.screen_width)), table.screen_width,
                    table.screen_height};
    if (rows.row == nullptr) {
        error_box(error_no_memory);
        return;
    }
    const std::string type = support_extension(config_block.save_screen_type);
    FormatModule* module = load_capture_module(type);
    if (module == nullptr)
        error_box(PICTURE_ERROR_NO_MODULE);
    else
        capture_with(*module, rows, type);
    format_module_unload(module);
    dos_free(rows.row);
}

} // namespace

void save_screen() {
    if (capturing) return;
    capturing = true;
    capture();
    capturing = false;
}

uint16_t screen_capture_key(uint16_t key) {
    if (key != save_screen_key) return key;
    save_screen();
    return 0;
}
