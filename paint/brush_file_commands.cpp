#include "paint/brush_file_commands.h"

#include <cstring>
#include <string>

#include "paint/brush_file.h"
#include "platform/dos_file.h"
#include "resources/config_block.h"
#include "ui/message_box.h"
#include "ui/messages.h"

namespace {

constexpr uint16_t msg_overwrite = 41;

BrushFileSelector selector = nullptr;
char directory[brush_path_size] = "";

// The selector on the brush directory; remembers the chosen file's
// directory.
bool choose(char* chosen, size_t size) {
    if (selector == nullptr) return false;
    char extension[sizeof config_block.brush_ext + 1] = {};
    std::memcpy(extension, config_block.brush_ext, sizeof config_block.brush_ext);
    const std::string pattern = std::string("*.") + extension;
    if (!selector(directory, pattern.c_str(), chosen, size)) return false;
    const std::string path = chosen;
    const size_t end = path.find_last_of("\\:");
    if (end != std::string::npos) set_brush_directory(path.substr(0, end + 1).c_str());
    return true;
}

} // namespace

void set_brush_file_selector(BrushFileSelector chooser) { selector = chooser; }

void set_brush_directory(const char* path) {
    std::strncpy(directory, path, sizeof directory - 1);
    directory[sizeof directory - 1] = '\0';
}

const char* brush_directory() { return directory; }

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
