// The host file that must go if the process is ended now: the temporary
// file of the save in progress. Reading it is async-signal-safe, so a
// signal handler can unlink what unfinished_file() names before exiting.
#pragma once

// Names the file (a host path); a path too long to hold names none.
void unfinished_file_set(const char* host_path);
void unfinished_file_clear();
// The file named, or null when no save is in progress.
const char* unfinished_file();
