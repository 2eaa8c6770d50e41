/*
 * Lets the user choose a file in the support folder and builds paths from that folder and a name.
 * The folder lives in file_command_hooks.support_dir, which a choice overwrites, so a path must be
 * built after select_support_name to lie in the folder just chosen.
 */
#include "commands/clipboard_window_selector.h"

#include <cstring>

#include "commands/command_state.h"
#include "resources/config_block.h"
#include "ui/file_selector_path.h"

namespace {

constexpr int16_t selector_corner = 48;
constexpr size_t drive_root_length = 3; // "C:\"

void start_path(const char* pattern, char* path) {
    const std::string folder = file_command_hooks.support_dir;
    std::string start = folder + pattern;
    // The test also leaves room for the closing zero. Too long a folder with "*.PCX" shrinks to
    // its first three characters, as in "T:\*.PCX".
    if (start.size() >= file_selector_path_size) start = folder.substr(0, drive_root_length) + pattern;
    std::memcpy(path, start.c_str(), start.size() + 1);
}

} // namespace

bool select_support_name(const char* pattern, FileNameFilter filter, char* name) {
    char path[file_selector_path_size];
    start_path(pattern, path);
    // One byte more than the map, left zero, so that the copy is always terminated.
    char drives[sizeof config_block.drive_map + 1] = {};
    std::memcpy(drives, config_block.drive_map, sizeof config_block.drive_map);
    if (file_select(path, name, selector_corner, selector_corner, drives, filter) == 0) return false;
    // The selector's folder is shorter than the support folder's buffer.
    const size_t folder = selector_folder_length(path);
    std::memcpy(file_command_hooks.support_dir, path, folder);
    file_command_hooks.support_dir[folder] = '\0';
    return true;
}

std::string support_path(const char* name) { return std::string(file_command_hooks.support_dir) + name; }

std::string name_with_type(const char* name, const std::string& extension) {
    const std::string chosen = name;
    // Without a "." the whole name is kept; "a.b.gif" keeps only "a".
    return chosen.substr(0, chosen.find('.')) + "." + extension;
}

std::string support_path_with_type(const char* name, const std::string& extension) {
    return support_path(name_with_type(name, extension).c_str());
}
