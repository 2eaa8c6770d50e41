/*
 * Writes the clipboard picture to a file in the support folder under the current file type. The
 * picture's description is prepared first, then the name is chosen, and save_picture is given
 * bitmap_row_source and the bitmap to draw its rows from. Cancelling the selector or declining to
 * overwrite ends the command without a message.
 */
#include "commands/clipboard_export.h"

#include <cstring>
#include <string>

#include "commands/clipboard_window_selector.h"
#include "commands/command_state.h"
#include "files/picture_save.h"
#include "paint/selection_commands.h"
#include "document/document.h"
#include "platform/dos_file.h"
#include "ui/message_box.h"
#include "resources/messages.h"

namespace {

constexpr uint16_t msg_overwrite = 41;
constexpr uint16_t msg_nothing_to_export = 74;

} // namespace

void export_clipboard() {
    Bitmap* source = clipboard.picture;
    if (source == nullptr) {
        message_box(message(msg_nothing_to_export));
        return;
    }
    PictureInfo info;
    picture_info_for(source, current_palette, &info);
    std::memcpy(info.palette, current_palette, sizeof info.palette);

    const std::string type = current_file_type();
    const std::string pattern = "*." + type;
    char name[file_selector_name_size];
    if (!select_support_name(pattern.c_str(), registered_format_name, name)) return;
    const std::string path = support_path_with_type(name, type);
    // The question shows only the file name, not the folder, and an answer of 0 returns before
    // anything is written.
    if (dos_file_exists(path.c_str()) &&
        confirm_box(message(msg_overwrite), name_with_type(name, type).c_str()) == 0)
        return;
    const uint16_t result = save_picture(path.c_str(), &info, bitmap_row_source, source, nullptr);
    if (result != PICTURE_OK) error_box(result);
}
