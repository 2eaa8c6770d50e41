// A copy of the built program in a host folder, to be run as a user would
// run it from there.
#pragma once
#include <string>

#include "tests/support/run_command.h"

// Copies the program into the folder as KSTV.EXE and, with the
// set-resource-path tool, makes that folder the copy's resource path;
// returns the tool's outcome.
CommandOutcome install_program_copy(const std::string& folder, const std::string& program,
                                    const std::string& set_resource_path_tool);

// Runs the copy in its folder with the script (written there as "script"),
// its log going to "log" there and its polls limited; settings are further
// NAME=value words for the program's environment, options its command line.
CommandOutcome run_program_script(const std::string& folder, const std::string& script,
                                  const std::string& options, const std::string& settings = "");
