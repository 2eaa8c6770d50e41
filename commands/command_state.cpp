/*
 * Holds the folder hooks and the helpers that turn them, the picture name and the configured file
 * type into paths. The selector's result enters through take_chosen_file and comes out again
 * through picture_file_path. The hooks are null until the program fills them, which must happen
 * before a path function runs.
 */
#include "commands/command_state.h"

#include <cstring>

#include "files/format_table.h"
#include "resources/config_block.h"
#include "ui/file_selector.h"
#include "ui/file_selector_path.h"
#include "ui/message_box.h"

FileCommandHooks file_command_hooks = {};

namespace {

constexpr const char* name_too_long_text = "File name too long";
constexpr size_t drive_root_length = 3; // "C:\"

} // namespace

std::string current_file_type() {
    const char* type = config_block.default_file_type;
    // The bounded length copes with a field that has no NUL.
    return std::string(type, strnlen(type, sizeof config_block.default_file_type - 1));
}

void set_current_file_type(const char* extension) {
    // Clearing first leaves a NUL in the last byte however long the extension is; a longer one is
    // cut. The argument must not point into this field, which is wiped before the copy.
    std::memset(config_block.default_file_type, 0, sizeof config_block.default_file_type);
    std::strncpy(config_block.default_file_type, extension, sizeof config_block.default_file_type - 1);
}

bool registered_format_name(const char* name) {
    char extension[FORMAT_EXTENSION_SIZE];
    fmt_path_extension(name, extension);
    return extension[0] != '\0' && fmt_find_extension(extension) != nullptr;
}

void selector_start_path(const char* pattern, char* path) {
    const std::string folder = file_command_hooks.picture_dir;
    std::string start = folder + pattern;
    if (start.size() >= file_selector_path_size) start = folder.substr(0, drive_root_length) + pattern;
    std::memcpy(path, start.c_str(), start.size() + 1);
}

bool take_chosen_file(const char* selector_path, const char* name) {
    // "CAT.PCX" gives 3; a name without "." counts in full.
    const size_t stem = std::strcspn(name, ".");
    if (stem >= picture_name_size) {
        message_box(name_too_long_text);
        return false;
    }
    // The selector's path is shorter than the picture folder's buffer.
    const size_t folder = selector_folder_length(selector_path);
    std::memcpy(file_command_hooks.picture_dir, selector_path, folder);
    file_command_hooks.picture_dir[folder] = '\0';
    std::memcpy(picture_name, name, stem);
    picture_name[stem] = '\0';
    return true;
}

std::string picture_file_path(const std::string& extension) {
    return std::string(file_command_hooks.picture_dir) + picture_name + "." + extension;
}
