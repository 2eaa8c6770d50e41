// Choosing a file in the folder of support files (palettes, brush sets)
// through the file selector, offering one extension.
#pragma once
#include <cstddef>
#include <string>

// Chooses a file on the directory with the pattern (such as "*.CMP") and
// fills `chosen` (size bytes) with its DOS path; false when cancelled.
using SupportFileSelector = bool (*)(const char* directory, const char* pattern, char* chosen, size_t size);

// The program's selector: the file selector at (48, 48) offering the
// configuration's drive_map and no filter. False also when the start path
// or the chosen path does not fit.
bool select_support_file(const char* directory, const char* pattern, char* chosen, size_t size);

// The folder a chooser starts in and remembers: a buffer of `size` bytes
// holding a directory with its trailing backslash. A null or empty buffer
// starts in the current directory; a null one remembers nothing.
struct SupportFolder {
    char* dir;
    size_t size;
};

// The current drive and directory with a trailing backslash ("C:\DIR\"),
// or the drive's root ("C:\") when it has no directory or it is unknown.
std::string current_dos_directory();

// The drive's root part of current_dos_directory() ("C:\").
std::string current_dos_root();

// A four-byte extension field of the configuration (not NUL-terminated
// when full) as text.
std::string support_extension(const char (&field)[4]);

// Runs the selector on the folder with the pattern "*." and the extension.
// On a choice the chosen file's drive and directory replace the folder's,
// unless the folder is null or they do not fit (then it stays as it was).
bool choose_support_file(const SupportFolder& folder, const std::string& extension,
                         SupportFileSelector select, char* chosen, size_t size);
