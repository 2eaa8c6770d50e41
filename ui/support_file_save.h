// Saving a support file (palette, brush set) under a chosen name with the
// configuration's extension forced on it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "ui/support_file_chooser.h"

constexpr size_t support_path_size = 80; // a DOS path and its NUL

// The name a chosen file is saved under: the chosen path with its
// extension, if any, replaced by "." and the given one (a dot in a
// directory name is no extension). False when the result does not fit in
// `size` bytes.
bool support_file_name(const char* chosen, const char* extension, char* out, size_t size);

// Writes the data to the path; false when anything failed.
using SupportFileWriter = bool (*)(const char* path, const void* data);

enum class SupportSave : uint8_t {
    not_written, // cancelled, or "Overwrite existing file?" not answered "Ok"
    written,
    failed, // "Error writing file" has been shown
};

// Chooses a file (choose_support_file), names it with the extension, asks
// "Overwrite existing file?" when that file exists and writes the data. A
// name that does not fit is a failed write.
SupportSave save_support_file(const SupportFolder& folder, const std::string& extension,
                              SupportFileSelector select, SupportFileWriter write, const void* data);
