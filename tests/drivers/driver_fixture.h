// Loads a screen driver part from its built object with a table image of
// the given size, and installs it as the program's screen driver.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "abi/screen_driver.h"
#include "platform/part_loader.h"
#include "screen/screen_driver.h"
#include "tests/support/host_bytes.h"

class LoadedDriver {
public:
    LoadedDriver(const char* object_path, uint16_t width, uint16_t height);
    ~LoadedDriver();
    LoadedDriver(const LoadedDriver&) = delete;
    LoadedDriver& operator=(const LoadedDriver&) = delete;

    bool loaded() const { return part_ != nullptr; }
    KstvScreenTable& table() { return table_; }
    ScreenDriver& driver() { return screen_driver; }

private:
    KstvScreenTable table_{};
    LoadedPart* part_ = nullptr;
};

// The table image of a driver entry.
KstvScreenTable make_table(uint16_t width, uint16_t height, const char* name);
