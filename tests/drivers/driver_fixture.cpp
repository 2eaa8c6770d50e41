#include "tests/drivers/driver_fixture.h"

#include <cstring>

#include "platform/part_digest.h"

KstvScreenTable make_table(uint16_t width, uint16_t height, const char* name) {
    KstvScreenTable table{};
    table.entry_count = KSTV_SCREEN_DRIVER_ENTRY_COUNT;
    table.screen_width = width;
    table.screen_height = height;
    std::strncpy(table.name, name, sizeof table.name - 1);
    return table;
}

LoadedDriver::LoadedDriver(const char* object_path, uint16_t width, uint16_t height)
    : table_(make_table(width, height, "test driver")) {
    const std::vector<uint8_t> object = read_host_bytes(object_path);
    part_digest_store(kstv_part_screen_driver, &table_, sizeof table_, object.data(),
                      static_cast<uint32_t>(object.size()));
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
