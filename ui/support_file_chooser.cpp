#include "ui/support_file_chooser.h"

#include <cstring>

#include "platform/dos_path.h"
#include "resources/config_block.h"
#include "ui/file_selector.h"

namespace {

std::string start_directory(const SupportFolder& folder) {
    if (folder.dir == nullptr || folder.dir[0] == '\0') return current_dos_directory();
    return folder.dir;
}

void remember_directory(const SupportFolder& folder, const std::string& chosen) {
    const size_t end = chosen.find_last_of("\\:");
    if (folder.dir == nullptr || end == std::string::npos) return;
    const std::string directory = chosen.substr(0, end + 1);
    if (directory.size() + 1 > folder.size) return;
    std::memcpy(folder.dir, directory.c_str(), directory.size() + 1);
}

} // namespace

bool select_support_file(const char* directory, const char* pattern, char* chosen, size_t size) {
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

std::string current_dos_root() {
    return std::string(1, static_cast<char>('A' + dos_current_drive())) + ":\\";
}

std::string current_dos_directory() {
    std::string path = current_dos_root();
    std::string current;
    if (dos_current_directory(0, &current) && !current.empty()) path += current + "\\";
    return path;
}

std::string support_extension(const char (&field)[4]) {
    char text[sizeof field + 1] = {};
    std::memcpy(text, field, sizeof field);
    return text;
}

bool choose_support_file(const SupportFolder& folder, const std::string& extension,
                         SupportFileSelector select, char* chosen, size_t size) {
    const std::string pattern = "*." + extension;
    if (!select(start_directory(folder).c_str(), pattern.c_str(), chosen, size)) return false;
    remember_directory(folder, chosen);
    return true;
}
