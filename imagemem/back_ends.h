// The three back-end tables, one per kind of memory.
#pragma once
#include <cstddef>

#include "abi/bitmap.h"

extern const MemoryBackEnd dos_back_end;
extern const MemoryBackEnd xms_back_end;
extern const MemoryBackEnd ems_back_end;

// The table for a BITMAP_BACK_END_* value; DOS for any other value.
const MemoryBackEnd& back_end_for(uint16_t type);

// True when y names a row of bitmap.
inline bool bitmap_has_row(const Bitmap* bitmap, int32_t y) { return y >= 0 && y < bitmap->height; }

// Row y of a DOS object, or null when there is no block or no such row.
inline uint8_t* dos_row_address(const Bitmap* bitmap, int32_t y) {
    if (bitmap->dos_block == nullptr || !bitmap_has_row(bitmap, y)) return nullptr;
    return bitmap->dos_block + static_cast<size_t>(y) * bitmap->width;
}
