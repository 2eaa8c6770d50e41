#include "tests/installer/installer_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "resources/resource_file.h"

namespace {

void copy_text(char* field, size_t size, const char* text) {
    std::memset(field, 0, size);
    std::memcpy(field, text, std::min(std::strlen(text), size - 1));
}

std::string driver_data(const char* signature, size_t image_size, size_t name_offset,
                        const std::string& name) {
    std::string image(image_size, '\x5A');
    image.replace(name_offset, name.size() + 1, name + '\0');
    return std::string(signature, 8) + image;
}

bool collect_entry(const ResourceEntry& entry, DosHandle handle, uint16_t, void* context) {
    std::string data(entry.length, '\0');
    if (!res_read(data.data(), handle, entry.length)) return false;
    static_cast<std::vector<FixtureEntry>*>(context)->push_back({std::string(entry.type, 4), entry.id, data});
    return true;
}

} // namespace

ConfigBlock shipped_block() {
    ConfigBlock block{};
    std::memcpy(block.tag, "KSTv", 4);
    block.version_major = 2;
    block.version_minor = 0;
    block.version_letter = 100;
    block.printer_port = 0;
    block.reserved_12 = 0xFFFF;
    block.image_memory = 2;
    block.default_printer = 8;
    block.small_airbrush = 6;
    block.large_airbrush = 12;
    block.new_width = 640;
    block.new_depth = 480;
    block.dos_reserve_kb = 12;
    block.menu_type = 2;
    block.processor = 386;
    block.sort_palette = 0xFFFF;
    copy_text(block.save_screen_type, sizeof block.save_screen_type, "PCX");
    copy_text(block.default_file_type, sizeof block.default_file_type, "PCX");
    copy_text(block.palette_ext, sizeof block.palette_ext, "CMP");
    copy_text(block.brush_ext, sizeof block.brush_ext, "BRS");
    copy_text(block.drive_map, sizeof block.drive_map, "ABCDEFGHIJ");
    copy_text(block.resource_path, sizeof block.resource_path, "C:\\KST\\");
    return block;
}

std::string screen_driver_data(const std::string& name, const char* signature) {
    return driver_data(signature, 300, 244, name);
}

std::string printer_driver_data(const std::string& name) { return driver_data("QUILPRDR", 120, 45, name); }

void write_program_file(const std::string& host_path, const ConfigBlock& block) {
    std::ofstream file(host_path, std::ios::binary);
    file << "MZ" << std::string(fixture_block_offset - 2, '\x11');
    file.write(reinterpret_cast<const char*>(&block), sizeof block);
    file << std::string(500, '\x22');
}

ConfigBlock block_in_program_file(const std::string& host_path) {
    const std::string bytes = read_host_file(host_path);
    ConfigBlock block{};
    if (bytes.size() >= fixture_block_offset + sizeof block)
        std::memcpy(&block, bytes.data() + fixture_block_offset, sizeof block);
    return block;
}

void write_resource_file(const std::string& dos_path, const std::vector<FixtureEntry>& entries) {
    ASSERT_TRUE(res_create(dos_path.c_str(), "installer test"));
    const DosHandle handle = res_open(dos_path.c_str());
    ASSERT_NE(handle, 0);
    for (const FixtureEntry& entry : entries)
        EXPECT_TRUE(res_append(handle, entry.type.c_str(), entry.id, static_cast<uint16_t>(entry.data.size()),
                               entry.data.data()));
    res_close(handle);
}

std::vector<FixtureEntry> read_resource_file(const std::string& dos_path) {
    std::vector<FixtureEntry> entries;
    const DosHandle handle = res_open(dos_path.c_str());
    EXPECT_NE(handle, 0) << dos_path;
    if (handle == 0) return entries;
    EXPECT_TRUE(res_enumerate(handle, collect_entry, &entries));
    res_close(handle);
    return entries;
}
