/*
 * Writes the open picture to the path made from the picture folder, picture name and current file
 * type. save_as_command only changes the folder and name, then hands over to save_command, so both
 * share the overwrite question and the error handling.
 */
#include "commands/command_save.h"

#include <string>

#include "commands/command_state.h"
#include "files/picture_save.h"
#include "paint/tool_dispatch.h"
#include "paint/tool_state.h"
#include "platform/dos_file.h"
#include "resources/config_block.h"
#include "screen/pointer_shapes.h"
#include "ui/file_selector.h"
#include "ui/message_box.h"
#include "resources/messages.h"

namespace {

constexpr int16_t selector_corner = 48;
constexpr uint16_t msg_overwrite = 41;
constexpr uint16_t msg_untitled = 52;

} // namespace

bool save_command() {
    if (app_state.picture_open == 0 || picture == nullptr) return false;
    // Both steps run before the bitmap is read for saving, and also for an untitled picture that
    // is then refused.
    drop_floating_selection();
    commit_canvas();
    if (picture_name[0] == '\0') {
        message_box(message(msg_untitled));
        return false;
    }
    const std::string type = current_file_type();
    const std::string path = picture_file_path(type);
    if (dos_file_exists(path.c_str()) &&
        confirm_box(message(msg_overwrite), (std::string(picture_name) + "." + type).c_str()) == 0)
        return false;
    PictureInfo info{};
    picture_info_for(picture, current_palette, &info);
    busy_pointer();
    const uint16_t result = save_picture(path.c_str(), &info, bitmap_row_source, picture, nullptr);
    arrow_pointer();
    if (result != PICTURE_OK) {
        error_box(result);
        return false;
    }
    // Reached only after a successful write, so a refused or failed save keeps the flag that makes
    // quitting ask.
    app_state.modified = 0;
    return true;
}

bool save_as_command() {
    if (app_state.picture_open == 0 || picture == nullptr) return false;
    char path[file_selector_path_size];
    char name[file_selector_name_size];
    selector_start_path(("*." + current_file_type()).c_str(), path);
    if (file_select(path, name, selector_corner, selector_corner, config_block.drive_map,
                    registered_format_name) == 0)
        return false;
    // The new folder and name are taken before saving, and they remain if the overwrite question
    // is declined or the save fails.
    return take_chosen_file(path, name) && save_command();
}
