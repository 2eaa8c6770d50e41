// Running a shell command from a test and keeping what it printed.
#pragma once
#include <string>

struct CommandOutcome {
    int status;         // the exit status, or -1 when it did not exit normally
    std::string output; // standard output and standard error, interleaved
};

// Runs the command through the shell and waits for it.
CommandOutcome run_command(const std::string& command);
