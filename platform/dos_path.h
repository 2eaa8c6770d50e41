// DOS drives, directories and names mapped onto host directories.
//
// Drive letters map to host directories: C: is the host root unless the
// setting KSTV_DRIVE_C says otherwise, H: the user's home folder unless
// KSTV_DRIVE_H says otherwise; other letters are unmapped unless
// KSTV_DRIVE_<letter> names a directory. DOS names are upper-case 8.3;
// host names are matched without regard to case, and host names that are
// not valid 8.3 names are reached through stable NAME~N.EXT aliases.
// A path never leaves its drive's host directory.
#pragma once
#include <cstdint>
#include <string>

// What a resolved path is for: an existing entry, or a new file whose last
// component may not exist yet.
enum class DosPathUse : uint8_t { existing, create };

// Resolves a DOS path (absolute or relative, with or without drive) to a host
// path. For create, the last component names the host file to make: an
// existing host file of that name in another case, else the upper-case name.
bool dos_path_to_host(const char* dos_path, DosPathUse use, std::string* host_path);

// The DOS form ("C:\DIR\NAME.EXT") of an existing host path, through aliases
// where needed; false when no mapped drive holds it.
bool dos_path_from_host(const std::string& host_path, std::string* dos_path);

// What a host path given by the user (absolute, or relative to the host's
// working directory) names.
enum class HostFileForm : uint8_t { not_a_file, outside_drives, found };
// The DOS form of an existing host file (not a directory): found, with
// *dos_path set; outside_drives when no mapped drive holds it.
HostFileForm dos_form_of_host_file(const std::string& host_path, std::string* dos_path);

// Drives are 0 for A: to 25 for Z:.
uint8_t dos_current_drive();
bool dos_set_current_drive(uint8_t drive);
// Current directory of a drive without drive letter and leading backslash,
// as function 47h gives it ("" at the root). Drive 0 here means the current
// drive and 1 A:, as with that function.
bool dos_current_directory(uint8_t drive, std::string* directory);
bool dos_change_directory(const char* dos_path);
// The drive test of the file selector: true when the drive is mapped to an
// existing host directory.
bool dos_drive_ready(uint8_t drive);

// True when name (no path) is a valid upper-case DOS 8.3 name.
bool dos_is_valid_83(const std::string& name);
// Rereads the drive settings and starts again from the host's working
// directory, as at start (tests that remap drives). Host directories are
// read afresh on every call, so changes on the host show at once.
void dos_path_reset();
