// The path of the file selector as folder and pattern: "C:\PICS\" and
// "*.PCX". Every change keeps the pattern and refuses (returns false,
// path unchanged) what would not fit the 80-character buffer.
#pragma once
#include <cstddef>

// Characters of the folder part: everything through the last "\" (or the
// drive's ":" when there is no backslash).
size_t selector_folder_length(const char* path);
// The pattern: what follows the folder.
const char* selector_pattern(const char* path);

// The folder's parent: drops the last directory ("C:\A\B\*.*" becomes
// "C:\A\*.*"); a root stays as it is.
void selector_enter_parent(char* path);
// Appends a directory to the folder.
bool selector_enter_directory(char* path, const char* directory);
// The root of another drive: "D:\" and the pattern.
bool selector_enter_drive(char* path, char letter);

// What the path box shows: the path, or its last `width` characters.
const char* selector_path_tail(const char* path, size_t width);
