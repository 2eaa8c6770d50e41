// The file selector: the one dialog in which the user picks a file to
// open or names a file to save. Files matching the path's pattern (and
// the caller's filter), the subdirectories ("\NAME", the parent as "\..")
// and the drives ("[ C ]") share one list; choosing a directory or drive
// moves there and lists it again.
#pragma once
#include <cstdint>

// The caller's path buffer: drive, directory and a file-name pattern
// ("C:\PICS\*.PCX"), at most 79 characters and the NUL.
constexpr int file_selector_path_size = 80;
// The caller's name buffer: a list entry of up to 14 characters and the NUL.
constexpr int file_selector_name_size = 15;
// Capacity of the name field (12 typed characters and the NUL).
constexpr int16_t file_selector_field_capacity = 13;

// True when a file of that name may be listed.
using FileNameFilter = bool (*)(const char* name);

// Runs the dialog with its top-left corner at (x, y). drives: the letters
// to offer, in order (the configuration's drive_map). filter may be null.
// Returns the first character of the name typed or chosen, or 0 when the
// user cancelled (the name is then empty) or the window could not be
// opened. The path is left on the directory the user ended in, with the
// same pattern.
char file_select(char* path, char* name, int16_t x, int16_t y, const char* drives, FileNameFilter filter);

// The drive test before moving onto a drive (0 for A:): true when it cannot
// be read.
bool drive_fails(uint8_t drive);
