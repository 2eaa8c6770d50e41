// The About box and the exit screen.
#pragma once
#include <cstdint>

// The product line with its version, the notice lines, the picture of the
// resource file's first "UNI_" entry and the free memory, processor,
// screen driver and (with a picture open) image memory, until "Ok".
void about_box();

// The text-mode screen left behind at exit: the banner, then the product
// name and version.
void show_exit_screen();

// The six lines as shown, with the version of the configuration block.
extern char about_lines[6][28];
void put_version(char* line);
