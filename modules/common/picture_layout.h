// Helpers shared by the codecs: the picture record's derived fields, the
// checks before loading, the bit depth a file stores for a picture depth,
// unpacking packed rows, and the standard colours.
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
// Whether a picture whose file says width x height at depth may be loaded
// into the record its read_info filled: PICTURE_OK, PICTURE_ERROR_TOO_MANY_COLOURS
// above 8 bits, or PICTURE_ERROR_BAD_DATA when the file no longer agrees.
uint16_t picture_loadable(const PictureInfo& info, uint16_t width, uint16_t height, uint16_t depth);
// One byte per pixel from a row packed at 1, 2, 4 or 8 bits, leftmost
// pixel in the high bits.
void unpack_pixels(const uint8_t* packed, uint16_t width, uint16_t bits, uint8_t* pixels);
// The reverse: a row of one byte per pixel packed at 2, 4 or 8 bits (the
// low bits of each pixel), padding bits 0.
void pack_pixels(const uint8_t* pixels, uint16_t width, uint16_t bits, uint8_t* packed);
// Fills the first count entries with a grey ramp from black to white.
void grey_ramp(uint8_t* palette, uint16_t count);
