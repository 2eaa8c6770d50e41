// Saves that replace a file only once the new contents are complete: a
// writer fills a new temporary file in the target's folder, which then
// takes the target's name in one step. Whatever fails, the target stays as
// it was and no temporary file is left behind.
#pragma once
#include <cstdint>

enum class ReplacingWrite : uint8_t {
    done,
    not_created,  // the target is read-only, or no temporary file could be made
    not_written,  // the writer failed
    not_replaced, // the finished file could not take the target's name
};

// Fills the file of the DOS path `temporary` (it exists, empty); true when
// everything was written.
using TemporaryWriter = bool (*)(const char* temporary, void* context);

// Writes the DOS path's new contents through the writer. While the writer
// runs, the temporary file is the process's unfinished file.
ReplacingWrite write_replacing(const char* path, TemporaryWriter writer, void* context);
