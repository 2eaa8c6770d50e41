#include "commands/recovery_copy.h"

#include "commands/command_state.h"
#include "files/format_table.h"
#include "files/picture_save.h"
#include "document/document.h"
#include "platform/dos_search.h"

namespace {

constexpr size_t recovery_stem_size = 7;

std::string recovery_extension() {
    const std::string type = current_file_type();
    if (fmt_find_extension(type.c_str()) != nullptr || format_table.count == 0) return type;
    return format_table.records[0].extension;
}

std::string recovery_path(const std::string& start_folder, const std::string& extension) {
    if (picture_name[0] == '\0') return start_folder + "~UNTITLD." + extension;
    const std::string stem = std::string(picture_name).substr(0, recovery_stem_size);
    return std::string(file_command_hooks.picture_dir) + "~" + stem + "." + extension;
}

// Errors of a format that cannot hold the picture (a MacPaint page of many
// colours), as opposed to errors of the disk.
bool picture_does_not_fit(uint16_t result) {
    return result == PICTURE_ERROR_TOO_LARGE || result == PICTURE_ERROR_TOO_MANY_COLOURS;
}

} // namespace

uint16_t write_recovery_copy(const std::string& start_folder, std::string* dos_path) {
    *dos_path = recovery_path(start_folder, recovery_extension());
    if (picture == nullptr) return PICTURE_ERROR_MEMORY;
    PictureInfo info{};
    picture_info_for(picture, current_palette, &info);
    uint16_t result = save_picture(dos_path->c_str(), &info, bitmap_row_source, picture, nullptr);
    // The first format holds every picture the program makes.
    if (picture_does_not_fit(result) && format_table.count > 0 &&
        recovery_extension() != format_table.records[0].extension) {
        *dos_path = recovery_path(start_folder, format_table.records[0].extension);
        result = save_picture(dos_path->c_str(), &info, bitmap_row_source, picture, nullptr);
    }
    return result;
}

std::vector<std::string> recovery_copies_in(const std::string& folder) {
    std::vector<std::string> copies;
    DosFindData found{};
    for (bool more = dos_find_first((folder + "~*.*").c_str(), 0, &found); more;
         more = dos_find_next(&found)) {
        char extension[FORMAT_EXTENSION_SIZE];
        fmt_path_extension(found.name, extension);
        if (extension[0] != '\0' && fmt_find_extension(extension) != nullptr)
            copies.push_back(folder + found.name);
    }
    return copies;
}
