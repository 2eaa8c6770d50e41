// File > New: a blank picture of the size and colours the New dialog
// gives, with the resource file's default palette.
#pragma once
#include <cstdint>

// Nothing while a picture is open. A size outside 32 to 32,759 shows
// "Illegal size values" and creates nothing.
void new_command();

// The palette of a new picture of `count` colours: the first "CMAP" of the
// resource file, or without one a grey ramp over the first count entries.
void new_picture_palette(uint8_t* palette, uint16_t count);
