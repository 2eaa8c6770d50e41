// Small fixture files for the installer's tests: a program file holding a
// configuration block, resource files, and driver images.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "resources/config_block.h"
#include "tests/support/host_bytes.h"
#include "tests/support/temp_drive.h"

struct FixtureEntry {
    std::string type;
    uint32_t id;
    std::string data;
    bool operator==(const FixtureEntry&) const = default;
};

// Where the fixture program file keeps its block.
constexpr uint32_t fixture_block_offset = 1000;

// A block with the values a fresh paint program carries.
ConfigBlock shipped_block();
// The data of a screen or printer driver entry: signature and an image with
// the name at the kind's offset.
std::string screen_driver_data(const std::string& name, const char* signature = "QUILKSTC");
std::string printer_driver_data(const std::string& name);

// Writes a program file: filler bytes, the block at fixture_block_offset, filler.
void write_program_file(const std::string& host_path, const ConfigBlock& block);
ConfigBlock block_in_program_file(const std::string& host_path);

void write_resource_file(const std::string& dos_path, const std::vector<FixtureEntry>& entries);
std::vector<FixtureEntry> read_resource_file(const std::string& dos_path);
