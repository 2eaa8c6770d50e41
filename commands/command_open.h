// File > Open and the opening of a file named on the command line.
#pragma once
#include <string>

// Chooses a file of a registered format in the file selector and opens
// it; nothing while a picture is open.
void open_command();
// The start-up file: upper-cased and completed from the current drive and
// directory; its extension, when registered, becomes the current file
// type. A file that cannot be opened is reported, then Open runs.
void open_named(const char* path);
// A file dropped on the window, by its host path: a file outside the
// mapped drives, or of a format no module reads, only shows its error;
// otherwise the open picture is closed first (with the save question) and
// the file opens as the start-up file does, a failure showing its error.
void open_dropped(const std::string& host_path);
