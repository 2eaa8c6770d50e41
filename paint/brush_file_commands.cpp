#include "paint/brush_file_commands.h"

#include <cstring>
#include <string>

#include "paint/brush_file.h"
#include "platform/dos_file.h"
#include "platform/dos_path.h"
#include "resources/config_block.h"
#include "ui/file_selector.h"
#include "ui/message_box.h"
#include "ui/messages.h"

namespace {

constexpr uint16_t msg_overwrite = 41;

BrushFileSelector selector = select_brush_file;
char brush_dir[brush_path_size] = "";

// Until a directory is set or chosen: the current one, or its drive's root
// when it does not fit.
void ensure_directory() {
    if (brush_dir[0] != '\0') return;
    const std::string root = std::string(1, static_cast<char>('A' + dos_current_drive())) + ":\\";
    std::string current;
    std::string path = root;
    if (dos_current_directory(0, &current) && !current.empty()) path += current + "\\";
    set_brush_directory((path.size() < sizeof brush_dir ? path : root).c_str());
}

// The selector on the brush directory; remembers the chosen file's
// directory.
bool choose(char* chosen, size_t size) {
    ensure_directory();
    char extension[sizeof config_block.brush_ext + 1] = {};
    std::memcpy(extension, config_block.brush_ext, sizeof config_block.brush_ext);
    const std::string pattern = std::string("*.") + extension;
    if (!selector(brush_dir, pattern.c_str(), chosen, size)) return false;
    const std::string path = chosen;
    const size_t end = path.find_last_of("\\:");
    if (end != std::string::npos) set_brush_directory(path.substr(0, end + 1).c_str());
    return true;
}

} // namespace

void set_brush_file_selector(BrushFileSelector chooser) {
    selector = chooser != nullptr ? chooser : select_brush_file;
}

bool select_brush_file(const char* directory, const char* pattern, char* chosen, size_t size) {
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

void set_brush_directory(const char* path) {
    std::strncpy(brush_dir, path, sizeof brush_dir - 1);
    brush_dir[sizeof brush_dir - 1] = '\0';
}

const char* brush_directory() { return brush_dir; }

bool load_brush_set(BrushSet& set) {
    char chosen[brush_path_size];
    return choose(chosen, sizeof chosen) && load_brush_file(chosen, set);
}

uint16_t save_brush_set(const BrushSet& set) {
    char chosen[brush_path_size];
    if (!choose(chosen, sizeof chosen)) return 0;
    char extension[sizeof config_block.brush_ext + 1] = {};
    std::memcpy(extension, config_block.brush_ext, sizeof config_block.brush_ext);
    char path[brush_path_size];
    uint16_t result = brush_file_write_error;
    if (brush_file_path(chosen, extension, path, sizeof path)) {
        if (dos_file_exists(path) && confirm_box(message(msg_overwrite), path) == 0) return 0;
        result = save_brush_file(path, set);
    }
    if (result != 0) error_box(result);
    return result;
}
