// Resolution of DOS paths to host paths, with the DOS names along the way.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos_path.h"

struct DosResolvedPath {
    uint8_t drive;
    std::vector<std::string> dos_names; // components below the drive root
    std::string host_path;
    bool exists;    // false only for a create of a new file
    bool directory; // the host entry is a directory
};

// Resolves an absolute or relative DOS path. "." and ".." are applied to
// the DOS names first, so ".." at a root stays there. For create, a last
// component that does not exist must be a valid 8.3 name.
bool dos_resolve(const std::string& dos_path, DosPathUse use, DosResolvedPath* resolved);

// Splits off the last component: "C:\PICS\*.PCX" gives "C:\PICS\" and "*.PCX".
void dos_split_last(const std::string& dos_path, std::string* directory, std::string* last);
