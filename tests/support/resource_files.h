// Resource files made by tests with whatever entries a case needs, and
// their headers read back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "abi/part.h"
#include "platform/dos_file.h"

struct MadeEntry {
    const char* type;
    uint32_t id;
    uint16_t length;
    const void* data; // `length` bytes
};

// Makes the file at the DOS path (replacing one of that name) with the
// description and appends the entries in order. False when any step failed.
bool make_resource_file(const char* path, const char* description, const std::vector<MadeEntry>& entries);

// The description in the header of the open file (the file is left
// positioned after the header); "" when the header cannot be read.
std::string resource_description(DosHandle handle);

// The data of a loadable part's entry as the build makes it: the 8-byte
// signature, the header image and the object, sealed with the digest the
// loader checks (header must be the kind's full header size). A format
// module's object is given unscrambled and stored as it is.
std::vector<uint8_t> sealed_part_entry(const char* signature, KstvPartKind kind, std::vector<uint8_t> header,
                                       const std::vector<uint8_t>& object);
