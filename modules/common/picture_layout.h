// Helpers shared by the codecs: the picture record's derived fields, the
// bit depth a file stores for a picture depth, and the standard colours.
#pragma once
#include <cstdint>

#include "abi/picture_info.h"

// Sets width, height, bits per pixel, bytes per row and size.
void picture_info_set(PictureInfo* info, uint16_t width, uint16_t height, uint16_t bits);
// True when the record holds a depth a module can write and a size that
// agrees with it.
bool picture_info_writable(const PictureInfo* info);
// The depth a file stores for a picture of 1 to 8 bits: 1, 4 or 8.
uint16_t stored_depth(uint16_t depth);
// The 16 colours of PC displays (EGA order), 48 bytes.
extern const uint8_t pc_colours[48];
// Fills the first count entries with a grey ramp from black to white.
void grey_ramp(uint8_t* palette, uint16_t count);
