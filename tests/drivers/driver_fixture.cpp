#include "tests/drivers/driver_fixture.h"

#include <cstring>
#include <fstream>
#include <iterator>

KstvScreenTable make_table(uint16_t width, uint16_t height, const char* name) {
    KstvScreenTable table{};
    table.entry_count = KSTV_SCREEN_DRIVER_ENTRY_COUNT;
    table.screen_width = width;
    table.screen_height = height;
    std::strncpy(table.name, name, sizeof table.name - 1);
    return table;
}

std::vector<uint8_t> read_host_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

LoadedDriver::LoadedDriver(const char* object_path, uint16_t width, uint16_t height)
    : table_(make_table(width, height, "test driver")) {
    const std::vector<uint8_t> object = read_host_file(object_path);
    part_ = part_load(object.data(), static_cast<uint32_t>(object.size()), kstv_part_screen_driver,
                      KSTV_SCREEN_DRIVER_ENTRY_COUNT, &table_, sizeof table_);
    if (part_ != nullptr) screen_driver_install(&table_, part_);
}

LoadedDriver::~LoadedDriver() {
    if (part_ != nullptr) {
        screen_driver.close();
        screen_driver = {};
        part_unload(part_);
    }
}
