#include "tools/convert/convert.h"

#include <cstdio>

#include "files/format_table.h"
#include "files/picture_load.h"
#include "files/picture_save.h"
#include "imagemem/bitmap.h"
#include "resources/config_block.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"
#include "tools/resbuild/host_resource_file.h"

bool converter_open_resources(const std::string& resource_path, std::string* error) {
    std::string dos_path;
    if (!host_file_to_dos(resource_path, &dos_path, error)) return false;
    resource_file = res_open(dos_path.c_str());
    if (resource_file == 0) {
        *error = resource_path + ": no resource file";
        return false;
    }
    fmt_register_file(resource_file);
    // A batch tool keeps its one picture in host memory: the conventional
    // memory of this machine is the host's, so no swap through the
    // extended-memory files is needed.
    config_block.image_memory = image_memory_dos;
    select_back_end(config_block.image_memory);
    return true;
}

void converter_close_resources() {
    fmt_clear();
    if (resource_file != 0) res_close(resource_file);
    resource_file = 0;
}

uint16_t convert_picture(const std::string& in, const std::string& out, std::string* summary) {
    PictureInfo info{};
    PictureLoad load{};
    const uint16_t loaded = load_picture(&info, in.c_str(), &load);
    if (loaded != PICTURE_OK) return loaded;
    char text[64];
    std::snprintf(text, sizeof text, "%u x %u, %u colours", info.width, info.height,
                  1u << info.bits_per_pixel);
    *summary = text;
    uint16_t result = PICTURE_OK;
    if (!out.empty()) {
        PictureInfo saved{};
        picture_info_for(load.picture, load.palette, &saved);
        result = save_picture(out.c_str(), &saved, bitmap_row_source, load.picture, nullptr);
    }
    bitmap_release(load.picture);
    return result;
}
