// Command-line options of the paint program: /XXX words that change the
// in-memory configuration block for one run.
#pragma once

#include "resources/config_block.h"

// Applies one argument that begins with "/": its next three characters, in
// upper case, name the option; further characters are ignored, and an
// argument that names no option changes nothing.
void apply_option(const char* argument, ConfigBlock* config);
// True when the argument begins with "/" and its next three characters,
// in upper case, name an option.
bool names_option(const char* argument);
