// Ctrl-Break: after this call SIGINT (and the keys Ctrl-C and Ctrl-Break
// arriving through the terminal) never end the program.
#pragma once

void install_break_handler();
