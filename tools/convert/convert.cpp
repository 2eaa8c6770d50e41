#include "tools/convert/convert.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "files/format_table.h"
#include "files/picture_load.h"
#include "files/picture_save.h"
#include "imagemem/bitmap.h"
#include "resources/config_block.h"
#include "resources/resource_file.h"
#include "resources/resource_handle.h"
#include "tools/resbuild/host_resource_file.h"

namespace {

// Pictures of up to this many pixels stay in host memory (the conventional
// memory of this machine is the host's); larger ones go to extended memory,
// whose rows live in a temporary file behind a 64 KB window, so that the
// converter's resident memory stays bounded whatever the picture's size.
constexpr uint32_t host_memory_pixels = 16u << 20;

// The image memory for the picture in the file: chosen from the size its
// header gives.
void choose_image_memory(const char* path) {
    PictureInfo info{};
    const FormatModule* module = fmt_lookup(path);
    const bool large = module != nullptr && module->read_info(&info, path) == PICTURE_OK &&
                       uint32_t{info.width} * info.height > host_memory_pixels;
    config_block.image_memory = large ? image_memory_xms : image_memory_dos;
    select_back_end(config_block.image_memory);
}

} // namespace

bool converter_open_resources(const std::string& resource_path, std::string* error) {
    std::string dos_path;
    if (!host_file_to_dos(resource_path, &dos_path, error)) return false;
    resource_file = res_open(dos_path.c_str());
    if (resource_file == 0) {
        *error = resource_path + ": no resource file";
        return false;
    }
    fmt_register_file(resource_file);
    return true;
}

void converter_close_resources() {
    fmt_clear();
    if (resource_file != 0) res_close(resource_file);
    resource_file = 0;
}

std::string converter_extensions() {
    std::string list;
    for (uint16_t i = 0; i < format_table.count; ++i)
        list += (i == 0 ? "" : ", ") +
                std::string(format_table.records[i].extension,
                            strnlen(format_table.records[i].extension, FORMAT_EXTENSION_SIZE));
    return list;
}

bool converter_has_format(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    return extension.size() > 1 && extension.size() < FORMAT_EXTENSION_SIZE + 1 &&
           fmt_find_extension(extension.c_str() + 1) != nullptr;
}

ConvertResult convert_picture(const std::string& in, const std::string& out, std::string* summary) {
    PictureInfo info{};
    PictureLoad load{};
    load.discard_rows = out.empty();
    if (!load.discard_rows) choose_image_memory(in.c_str());
    const uint16_t loaded = load_picture(&info, in.c_str(), &load);
    if (loaded != PICTURE_OK) return {loaded, false};
    char text[64];
    std::snprintf(text, sizeof text, "%u x %u, %u colours", info.width, info.height,
                  1u << info.bits_per_pixel);
    *summary = text;
    if (load.discard_rows) return {PICTURE_OK, false};
    PictureInfo saved{};
    picture_info_for(load.picture, load.palette, &saved);
    const uint16_t result = save_picture(out.c_str(), &saved, bitmap_row_source, load.picture, nullptr);
    bitmap_release(load.picture);
    return {result, true};
}
