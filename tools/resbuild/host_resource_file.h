// Resource files named by host paths, for the build tools: the path is
// turned into its DOS form and the shared resource-file operations do the
// rest, so the tools write exactly what the programs read.
#pragma once
#include <string>

#include "platform/dos_file.h"

// DOS form of a host file path whose folder exists; the file name itself
// must be a valid DOS name. On failure *error says why.
bool host_file_to_dos(const std::string& host_path, std::string* dos_path, std::string* error);
