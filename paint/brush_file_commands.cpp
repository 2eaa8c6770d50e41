#include "paint/brush_file_commands.h"

#include <cstring>
#include <string>

#include "paint/brush_file.h"
#include "resources/config_block.h"
#include "ui/support_file_save.h"

namespace {

BrushFileSelector selector = select_support_file;
char brush_dir[brush_path_size] = "";

// Unlike the palette's folder, the brush directory is its own and is filled
// in as soon as a file is to be chosen: the current directory, or its
// drive's root when that does not fit.
SupportFolder folder() {
    if (brush_dir[0] == '\0') {
        const std::string path = current_dos_directory();
        set_brush_directory((path.size() < sizeof brush_dir ? path : current_dos_root()).c_str());
    }
    return {brush_dir, sizeof brush_dir};
}

bool write(const char* path, const void* set) {
    return save_brush_file(path, *static_cast<const BrushSet*>(set)) == 0;
}

} // namespace

void set_brush_file_selector(BrushFileSelector chooser) {
    selector = chooser != nullptr ? chooser : select_support_file;
}

void set_brush_directory(const char* path) {
    std::strncpy(brush_dir, path, sizeof brush_dir - 1);
    brush_dir[sizeof brush_dir - 1] = '\0';
}

const char* brush_directory() { return brush_dir; }

bool load_brush_set(BrushSet& set) {
    char chosen[brush_path_size];
    return choose_support_file(folder(), support_extension(config_block.brush_ext), selector, chosen,
                               sizeof chosen) &&
           load_brush_file(chosen, set);
}

uint16_t save_brush_set(const BrushSet& set) {
    const SupportSave saved =
        save_support_file(folder(), support_extension(config_block.brush_ext), selector, write, &set);
    return saved == SupportSave::failed ? brush_file_write_error : 0;
}
