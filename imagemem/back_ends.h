// The three back-end tables, one per kind of memory.
#pragma once
#include <cstddef>
#include <new>

#include "abi/bitmap.h"

// No XMS or EMS handle.
constexpr uint16_t no_memory_handle = 0xFFFF;
// An EMS logical page; rows are packed into such pages.
constexpr uint32_t ems_page_size = 16384;

// Where an EMS object keeps one row: the byte offset inside its logical
// page, and the page. A row wider than a page starts at offset 0 and runs
// on through the following logical pages.
struct EmsRowPlace {
    uint16_t offset;
    uint16_t page;
};

// What the back ends keep in a bitmap's storage.
struct BackEndFields {
    uint8_t* dos_block;         // DOS: all rows, row y at y x width; null otherwise
    EmsRowPlace* ems_rows;      // EMS: one entry per row
    uint8_t* xms_row_buffer;    // XMS: one stride of DOS memory receiving read rows
    uint16_t ems_frame_segment; // EMS: segment of the page frame
    uint16_t handle;            // XMS or EMS handle; no_memory_handle when none
};
static_assert(sizeof(BackEndFields) <= sizeof(BitmapStorage));
static_assert(alignof(BackEndFields) <= alignof(BitmapStorage));

// Starts the fields of a new object: no rows anywhere, no handle.
inline void start_back_end_fields(Bitmap* bitmap) {
    new (&bitmap->storage) BackEndFields{nullptr, nullptr, nullptr, 0, no_memory_handle};
}
inline BackEndFields& fields(Bitmap* bitmap) {
    return *std::launder(reinterpret_cast<BackEndFields*>(&bitmap->storage));
}
inline const BackEndFields& fields(const Bitmap* bitmap) {
    return *std::launder(reinterpret_cast<const BackEndFields*>(&bitmap->storage));
}

extern const MemoryBackEnd dos_back_end;
extern const MemoryBackEnd xms_back_end;
extern const MemoryBackEnd ems_back_end;

// The table for a BITMAP_BACK_END_* value; DOS for any other value.
const MemoryBackEnd& back_end_for(uint16_t type);

// True when y names a row of bitmap.
inline bool bitmap_has_row(const Bitmap* bitmap, int32_t y) { return y >= 0 && y < bitmap->height; }

// Row y of a DOS object, or null when there is no block or no such row.
inline uint8_t* dos_row_address(const Bitmap* bitmap, int32_t y) {
    const uint8_t* block = fields(bitmap).dos_block;
    if (block == nullptr || !bitmap_has_row(bitmap, y)) return nullptr;
    return fields(const_cast<Bitmap*>(bitmap)).dos_block + static_cast<size_t>(y) * bitmap->width;
}
