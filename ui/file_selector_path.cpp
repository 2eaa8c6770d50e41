#include "ui/file_selector_path.h"

#include <cstring>
#include <string>

#include "ui/file_selector.h"

namespace {

constexpr size_t longest_path = file_selector_path_size - 1;

bool replace_folder(char* path, const std::string& folder) {
    const std::string joined = folder + selector_pattern(path);
    if (joined.size() > longest_path) return false;
    std::memcpy(path, joined.c_str(), joined.size() + 1);
    return true;
}

} // namespace

size_t selector_folder_length(const char* path) {
    size_t folder = 0;
    for (size_t i = 0; path[i] != '\0'; ++i)
        if (path[i] == '\\' || path[i] == ':') folder = i + 1;
    return folder;
}

const char* selector_pattern(const char* path) { return path + selector_folder_length(path); }

void selector_enter_parent(char* path) {
    const std::string folder(path, selector_folder_length(path));
    // The folder ends in "\"; the parent ends at the backslash before it.
    if (folder.size() < 2 || folder.back() != '\\') return;
    const size_t previous = folder.find_last_of('\\', folder.size() - 2);
    if (previous == std::string::npos) return;
    replace_folder(path, folder.substr(0, previous + 1)); // never longer
}

bool selector_enter_directory(char* path, const char* directory) {
    const std::string folder(path, selector_folder_length(path));
    return replace_folder(path, folder + directory + "\\");
}

bool selector_enter_drive(char* path, char letter) {
    return replace_folder(path, std::string(1, letter) + ":\\");
}

const char* selector_path_tail(const char* path, size_t width) {
    const size_t length = std::strlen(path);
    return length > width ? path + (length - width) : path;
}
