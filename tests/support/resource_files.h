// Resource files made by tests with whatever entries a case needs, and
// their headers read back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos_file.h"

struct MadeEntry {
    const char* type;
    uint32_t id;
    uint16_t length;
    const void* data; // `length` bytes
};

// Makes the file at the DOS path (replacing one of that name) with the
// description and appends the entries in order. False when any step failed.
bool make_resource_file(const char* path, const char* description,
                        const std::vector<MadeEntry>& entries);

// The description in the header of the open file (the file is left
// positioned after the header); "" when the header cannot be read.
std::string resource_description(DosHandle handle);
