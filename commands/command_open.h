// File > Open and the opening of a file named on the command line.
#pragma once

// Chooses a file of a registered format in the file selector and opens
// it; nothing while a picture is open.
void open_command();
// The start-up file: upper-cased and completed from the current drive and
// directory; its extension, when registered, becomes the current file
// type. A file that cannot be opened is reported, then Open runs.
void open_named(const char* path);
