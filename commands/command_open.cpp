/*
 * Opens a picture chosen in the selector, named at start-up or dropped on the window. open_command
 * relies on the selector for a full path, while the other two go through open_path, which
 * upper-cases and completes the path itself. Both routes set the picture folder and name before
 * open_picture_file loads the file, so these stay changed when the load fails.
 */
#include "commands/command_open.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "commands/command_close.h"
#include "commands/command_load.h"
#include "commands/command_state.h"
#include "files/format_table.h"
#include "document/document.h"
#include "platform/dos_names.h"
#include "platform/dos_path.h"
#include "resources/config_block.h"
#include "ui/file_selector.h"
#include "ui/file_selector_path.h"
#include "ui/message_box.h"

namespace {

constexpr int16_t selector_corner = 48;

// "D:" and the directory ending in "\" of a path, the missing parts taken
// from the current drive and its current directory.
std::string full_folder(const std::string& path, size_t folder_length) {
    // With C: current and PICS its directory, an empty folder becomes "C:" and then "C:\PICS\",
    // and "SUB\" becomes "C:SUB\" and then "C:\PICS\SUB\". A folder such as "D:\ART\" passes
    // unchanged.
    std::string folder = path.substr(0, folder_length);
    if (folder.size() < 2 || folder[1] != ':')
        folder = std::string(1, static_cast<char>('A' + dos_current_drive())) + ":" + folder;
    if (folder.size() == 2 || folder[2] != '\\') {
        std::string current;
        // Drives count from 1 for A here, but from 0 in dos_current_drive. The subtraction needs
        // the upper-case letter that open_path provides. A directory that cannot be read is taken
        // as the root.
        const auto drive = static_cast<uint8_t>(folder[0] - 'A' + 1);
        if (!dos_current_directory(drive, &current)) current.clear();
        folder.insert(2, current.empty() ? "\\" : "\\" + current + "\\");
    }
    return folder;
}

// Opens a DOS path as the start-up file does; false after the error box.
bool open_path(const char* given) {
    const std::string path = dos_upper(given);
    const size_t folder_length = selector_folder_length(path.c_str());
    const std::string folder = full_folder(path, folder_length);
    const std::string name = path.substr(folder_length);
    // Without a ".", find returns npos and min makes the whole name the stem.
    const size_t stem = std::min(name.find('.'), name.size());
    // Checked before any shared state is written; both size tests leave room for the NUL.
    if (folder.size() >= picture_dir_size || stem >= picture_name_size || folder[0] < 'A' ||
        folder[0] > 'Z') {
        error_box(PICTURE_ERROR_OPEN);
        return false;
    }
    char extension[FORMAT_EXTENSION_SIZE];
    fmt_path_extension(name.c_str(), extension);
    // An unregistered extension leaves the current file type alone.
    if (extension[0] != '\0' && fmt_find_extension(extension) != nullptr) set_current_file_type(extension);
    std::memcpy(file_command_hooks.picture_dir, folder.c_str(), folder.size() + 1);
    const std::string stem_text = name.substr(0, stem);
    std::memcpy(picture_name, stem_text.c_str(), stem_text.size() + 1);
    return open_picture_file((folder + name).c_str());
}

} // namespace

void open_command() {
    if (app_state.picture_open != 0) return;
    char path[file_selector_path_size];
    char name[file_selector_name_size];
    selector_start_path("*.*", path);
    if (file_select(path, name, selector_corner, selector_corner, config_block.drive_map,
                    registered_format_name) == 0)
        return;
    // take_chosen_file keeps only the stem, so the file to load is built from the selector's own
    // path and full name.
    if (!take_chosen_file(path, name)) return;
    const std::string file = std::string(path, selector_folder_length(path)) + name;
    open_picture_file(file.c_str());
}

void open_named(const char* given) {
    if (!open_path(given)) open_command();
}

void open_dropped(const std::string& host_path) {
    std::string dos_path;
    if (!dos_path_from_host(host_path, &dos_path)) {
        error_box(PICTURE_ERROR_OPEN);
        return;
    }
    // A file no module reads is refused before the open picture is closed.
    if (!registered_format_name(dos_path.c_str() + selector_folder_length(dos_path.c_str()))) {
        error_box(PICTURE_ERROR_NO_MODULE);
        return;
    }
    // A false result from close_command leaves the open picture in place and drops the request.
    if (app_state.picture_open != 0 && !close_command()) return;
    open_path(dos_path.c_str());
}
