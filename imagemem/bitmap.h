// Bitmap objects: every picture, selection, saved background and clipboard
// image, reached one row at a time. All objects of a run live in the memory
// that the configuration's image_memory names; there is no fallback.
#pragma once
#include <cstdint>

#include "abi/bitmap.h"

// The operations of the selected back end; handed to the screen driver.
extern MemoryBackEnd memory_back_end;

// Fills memory_back_end with XMS for 2, EMS for 3 and DOS for any other value.
void select_back_end(uint16_t type);

// A new object with undefined pixels, or null when the memory is absent or
// too small, or a size cannot be represented; nothing then stays allocated.
// extra: further bytes of DOS memory the caller will need while the object
// exists (checked by the DOS back end only).
Bitmap* bitmap_create(uint16_t width, uint16_t height, uint16_t depth, uint32_t extra);

// Frees the object and its rows; accepts null. Returns null, for the
// caller to store in its variable.
Bitmap* bitmap_release(Bitmap* bitmap);

// Row y's width bytes, or null when the row cannot be reached (y outside
// the object, a failed move or mapping). See MemoryBackEnd.read_row for
// how long the pointer lives.
uint8_t* bitmap_get_row(int32_t y, Bitmap* bitmap);

// Copies width bytes from source into row y; rows outside the object are
// ignored. Always true: failures are not reported.
bool bitmap_put_row(const uint8_t* source, int32_t y, Bitmap* bitmap);
