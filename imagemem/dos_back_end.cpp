// Rows in one block of conventional memory, row y at y x width.
#include <cstring>

#include "imagemem/back_ends.h"
#include "platform/dos_memory.h"

namespace {

int dos_detect() { return 1; }

int dos_init(Bitmap*) { return 1; }

int dos_allocate(Bitmap* bitmap) {
    bitmap->back_end = BITMAP_BACK_END_DOS;
    if (dos_free_memory() <= bitmap->size) return 0;
    fields(bitmap).dos_block = static_cast<uint8_t*>(dos_alloc(bitmap->size));
    return fields(bitmap).dos_block != nullptr ? 1 : 0;
}

void dos_release(Bitmap* bitmap) {
    dos_free(fields(bitmap).dos_block);
    fields(bitmap).dos_block = nullptr;
}

uint8_t* dos_read_row(int32_t y, Bitmap* bitmap) { return dos_row_address(bitmap, y); }

void dos_write_row(const uint8_t* source, int32_t y, Bitmap* bitmap) {
    uint8_t* row = dos_row_address(bitmap, y);
    if (row != nullptr) std::memcpy(row, source, bitmap->width);
}

} // namespace

const MemoryBackEnd dos_back_end = {dos_detect,   dos_init,      dos_allocate, dos_release,
                                    dos_read_row, dos_write_row, "DOS"};
