#include "imagemem/bitmap.h"

#include <cstring>

#include "imagemem/back_ends.h"
#include "platform/dos_memory.h"
#include "resources/config_block.h"

MemoryBackEnd memory_back_end{};

namespace {

// DOS objects are placed only while the requested free memory stays
// behind; the sum is refused when it cannot be represented in 32 bits.
bool dos_room_for(uint32_t size, uint32_t extra) {
    const uint64_t needed = uint64_t{size} + extra + uint64_t{config_block.dos_reserve_kb} * 1024;
    return needed <= UINT32_MAX && dos_free_memory() > needed;
}

bool place_rows(Bitmap* bitmap, uint32_t extra) {
    if (config_block.image_memory == image_memory_dos) {
        select_back_end(image_memory_dos);
        return dos_room_for(bitmap->size, extra) && memory_back_end.allocate(bitmap) != 0;
    }
    return memory_back_end.detect() != 0 && memory_back_end.init(bitmap) != 0 &&
           memory_back_end.allocate(bitmap) != 0;
}

} // namespace

void select_back_end(uint16_t type) { memory_back_end = back_end_for(type); }

Bitmap* bitmap_create(uint16_t width, uint16_t height, uint16_t depth, uint32_t extra) {
    select_back_end(config_block.image_memory);
    auto* bitmap = static_cast<Bitmap*>(dos_alloc(sizeof(Bitmap)));
    if (bitmap == nullptr) return nullptr;
    *bitmap = Bitmap{};
    bitmap->width = width;
    bitmap->height = height;
    bitmap->depth = depth;
    bitmap->size = uint32_t{width} * height; // below 2^32 for any two 16-bit factors
    start_back_end_fields(bitmap);
    if (place_rows(bitmap, extra)) return bitmap;
    dos_free(bitmap);
    return nullptr;
}

Bitmap* bitmap_release(Bitmap* bitmap) {
    if (bitmap == nullptr) return nullptr;
    // The object's own back end, so an object outlives a change of the
    // configured memory safely.
    back_end_for(bitmap->back_end).release(bitmap);
    dos_free(bitmap);
    select_back_end(config_block.image_memory);
    return nullptr;
}

uint8_t* bitmap_get_row(int32_t y, Bitmap* bitmap) {
    if (bitmap->back_end != BITMAP_BACK_END_DOS) return back_end_for(bitmap->back_end).read_row(y, bitmap);
    return dos_row_address(bitmap, y);
}

bool bitmap_put_row(const uint8_t* source, int32_t y, Bitmap* bitmap) {
    if (!bitmap_has_row(bitmap, y)) return true;
    if (bitmap->back_end != BITMAP_BACK_END_DOS) {
        back_end_for(bitmap->back_end).write_row(source, y, bitmap);
    } else if (uint8_t* row = dos_row_address(bitmap, y)) {
        std::memcpy(row, source, bitmap->width);
    }
    return true;
}
