// Saves that replace a file only once the new contents are complete: a
// writer fills a new temporary file in the target's folder, which then
// takes the target's name in one step. Whatever fails, the target stays as
// it was and no temporary file is left behind.
#pragma once
#include <cstdint>
#include <string>

enum class ReplacingWrite : uint8_t {
    done,
    not_created,  // the target is read-only, or no temporary file could be made
    not_written,  // the writer failed
    not_replaced, // the finished file could not take the target's name
};

// Fills the file of the DOS path `temporary` (it exists, empty); true when
// everything was written.
using TemporaryWriter = bool (*)(const char* temporary, void* context);

// Writes the DOS path's new contents through the writer.
ReplacingWrite write_replacing(const char* path, TemporaryWriter writer, void* context);

// Makes a new empty file in the DOS folder (ending in "\\") under a name
// nothing has: "~", 7 random characters, then the extension (with its
// dot). Names are drawn until one is free, so they never run out. False
// when the folder can take no file.
bool make_temporary_file(const std::string& folder, const std::string& extension, std::string* dos_path,
                         std::string* host_path);
