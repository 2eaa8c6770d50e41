#include "imageops/palette_file_commands.h"

#include <cstring>
#include <string>

#include "imageops/palette_file.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "resources/config_block.h"
#include "ui/file_selector.h"
#include "ui/message_box.h"
#include "ui/messages.h"

PaletteFileHooks palette_file_hooks = {};

namespace {

constexpr uint16_t msg_overwrite = 41;
constexpr uint16_t error_writing_file = 4;

std::string palette_extension() {
    char extension[sizeof config_block.palette_ext + 1] = {};
    std::memcpy(extension, config_block.palette_ext, sizeof config_block.palette_ext);
    return extension;
}

// The current drive and directory, or the drive's root when it has none.
std::string current_directory() {
    std::string path = std::string(1, static_cast<char>('A' + dos_current_drive())) + ":\\";
    std::string current;
    if (dos_current_directory(0, &current) && !current.empty()) path += current + "\\";
    return path;
}

std::string support_directory() {
    const PaletteFileHooks& hooks = palette_file_hooks;
    if (hooks.support_dir == nullptr || hooks.support_dir[0] == '\0') return current_directory();
    return hooks.support_dir;
}

// A directory that does not fit leaves the support folder as it was.
void remember_directory(const std::string& chosen) {
    const PaletteFileHooks& hooks = palette_file_hooks;
    const size_t end = chosen.find_last_of("\\:");
    if (hooks.support_dir == nullptr || end == std::string::npos) return;
    const std::string directory = chosen.substr(0, end + 1);
    if (directory.size() + 1 > hooks.support_dir_size) return;
    std::memcpy(hooks.support_dir, directory.c_str(), directory.size() + 1);
}

bool choose(char* chosen, size_t size) {
    const PaletteFileSelector select =
        palette_file_hooks.select != nullptr ? palette_file_hooks.select : select_palette_file;
    const std::string pattern = "*." + palette_extension();
    if (!select(support_directory().c_str(), pattern.c_str(), chosen, size)) return false;
    remember_directory(chosen);
    return true;
}

} // namespace

bool select_palette_file(const char* directory, const char* pattern, char* chosen, size_t size) {
    char path[file_selector_path_size];
    const std::string start = std::string(directory) + pattern;
    if (start.size() + 1 > sizeof path) return false;
    std::memcpy(path, start.c_str(), start.size() + 1);
    char drives[sizeof config_block.drive_map + 1] = {};
    std::memcpy(drives, config_block.drive_map, sizeof config_block.drive_map);
    char name[file_selector_name_size];
    if (file_select(path, name, 48, 48, drives, nullptr) == 0) return false;
    // The selector leaves the path on the directory it ended in.
    std::string result = path;
    result.erase(result.find_last_of("\\:") + 1);
    result += name;
    if (result.size() + 1 > size) return false;
    std::memcpy(chosen, result.c_str(), result.size() + 1);
    return true;
}

bool load_palette(uint8_t* palette) {
    char chosen[palette_path_size];
    return choose(chosen, sizeof chosen) && read_palette_file(chosen, palette);
}

bool save_palette(const uint8_t* palette) {
    char chosen[palette_path_size];
    if (!choose(chosen, sizeof chosen)) return false;
    char path[palette_path_size];
    const bool named = palette_file_path(chosen, palette_extension().c_str(), path, sizeof path);
    if (named && dos_file_exists(path) && confirm_box(message(msg_overwrite), path) == 0)
        return false;
    if (named && write_palette_file(path, palette)) return true;
    error_box(error_writing_file);
    return false;
}
