// Drive letters mapped onto host directories, with the current drive and
// each drive's current directory. Loaded from the settings at first use.
#pragma once
#include <array>
#include <cstdint>
#include <string>

constexpr uint8_t dos_drive_count = 26;

struct DosDrive {
    bool mapped;
    std::string host_root; // absolute, without trailing '/' except for "/"
    std::string directory; // current directory: DOS names joined by '\', "" at the root
};

struct DriveMap {
    std::array<DosDrive, dos_drive_count> drives;
    uint8_t current;
};

DriveMap& drive_map();
// The mapped drive, or nullptr for an unmapped or impossible drive number (0 = A:).
DosDrive* mapped_drive(uint8_t drive);

// Finds the drive whose root is the longest prefix of the canonical host
// path real_path and the DOS names of the rest ("DIR\FILE.EXT").
bool drive_locate_host(const std::string& real_path, uint8_t* drive, std::string* dos_rest);
