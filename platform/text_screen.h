// The paint program's text screen before and after graphics mode: standard
// output of the host process.
#pragma once

// Writes a message with a line end.
void text_screen_print_line(const char* text);
// Clears the text screen; on the host the terminal is not the program's, so
// nothing is erased.
void text_screen_clear();
// Writes a message with a line end to standard error: for the user's shell,
// outside the program's own screen.
void host_report_line(const char* text);
