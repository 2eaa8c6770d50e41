// The converter's output file, named by a host path whose name is kept
// exactly as given: the picture is saved under a scratch DOS name in the
// same folder, and that file then takes the given name.
#pragma once
#include <string>

struct HostOutput {
    std::string host_path;    // as given
    std::string scratch_host; // the scratch file's host path
    std::string dos_path;     // the scratch file's DOS path, where the picture is saved
};

// Creates an empty scratch file beside the output, a temporary name with
// the output's extension; false with *error set when the folder is on no DOS
// drive or no scratch file can be made.
bool output_reserve(const std::string& host_path, HostOutput* output, std::string* error);
// Gives the saved scratch file the output's name: 0, or the error code
// (2 a target that cannot be written, 4 the rename failed), the scratch
// file then removed.
uint16_t output_commit(const HostOutput& output);
// Removes the scratch file.
void output_discard(const HostOutput& output);
