// Rows in one extended-memory block, row y at y x stride, reached by the
// driver's moves through the object's row buffer in DOS memory.
#include "imagemem/back_ends.h"
#include "platform/dos_memory.h"
#include "platform/xms_driver.h"

namespace {

constexpr uint16_t largest_16_bit_kb = 0xFFFF;

// Found by detect and used by every later call, as on the real machine.
XmsEntry driver_entry = nullptr;
uint16_t driver_version = 0;

uint32_t stride_of(const Bitmap* bitmap) { return (uint32_t{bitmap->width} + 15) & ~uint32_t{15}; }

bool call(uint8_t function, XmsRegisters& registers) {
    registers.eax = uint32_t{function} << 8;
    driver_entry(registers);
    return (registers.eax & 0xFFFF) == 1;
}

bool move(uint32_t length, uint16_t source_handle, XmsAddress source, uint16_t destination_handle,
          XmsAddress destination) {
    XmsMoveRecord record{length, source_handle, source, destination_handle, destination};
    XmsRegisters registers;
    registers.move = &record;
    return call(0x0B, registers);
}

XmsAddress offset_in_block(uint32_t offset) {
    XmsAddress address{};
    address.offset = offset;
    return address;
}

XmsAddress conventional(const void* pointer) {
    XmsAddress address{};
    address.conventional = const_cast<void*>(pointer); // moves out of it only read
    return address;
}

// Allocates a block of kilobytes when the driver reports a free block that
// large; the 32-bit functions serve sizes the 16-bit counts cannot express.
bool allocate_block(uint32_t kilobytes, uint16_t* handle) {
    XmsRegisters registers;
    const bool small = kilobytes <= largest_16_bit_kb;
    if (!small && driver_version < 0x0300) return false;
    registers.eax = uint32_t{small ? 0x08u : 0x88u} << 8;
    driver_entry(registers);
    const uint32_t largest = small ? (registers.eax & 0xFFFF) : registers.eax;
    if (largest < kilobytes) return false;
    registers = XmsRegisters{};
    registers.edx = kilobytes;
    if (!call(small ? 0x09 : 0x89, registers)) return false;
    *handle = static_cast<uint16_t>(registers.edx & 0xFFFF);
    return true;
}

int xms_detect() {
    if ((xms_multiplex(0x4300).ax & 0x00FF) != 0x80) return 0;
    driver_entry = xms_multiplex(0x4310).entry;
    if (driver_entry == nullptr) return 0;
    XmsRegisters registers;
    registers.eax = 0x0000;
    driver_entry(registers);
    driver_version = static_cast<uint16_t>(registers.eax & 0xFFFF);
    return driver_version != 0xFFFF && driver_version >= 0x0200 ? 1 : 0;
}

int xms_init(Bitmap*) { return 1; }

int xms_allocate(Bitmap* bitmap) {
    const uint32_t stride = stride_of(bitmap);
    fields(bitmap).xms_row_buffer = static_cast<uint8_t*>(dos_alloc(stride));
    if (fields(bitmap).xms_row_buffer == nullptr) return 0;
    bitmap->back_end = BITMAP_BACK_END_XMS;
    const uint64_t kilobytes = uint64_t{stride} * bitmap->height / 1024 + 1;
    uint16_t handle = no_memory_handle;
    if (kilobytes <= UINT32_MAX && allocate_block(static_cast<uint32_t>(kilobytes), &handle)) {
        fields(bitmap).handle = handle;
        return 1;
    }
    dos_free(fields(bitmap).xms_row_buffer);
    fields(bitmap).xms_row_buffer = nullptr;
    return 0;
}

void xms_release(Bitmap* bitmap) {
    if (fields(bitmap).handle != no_memory_handle) {
        XmsRegisters registers;
        registers.edx = fields(bitmap).handle;
        call(0x0A, registers);
        fields(bitmap).handle = no_memory_handle;
    }
    dos_free(fields(bitmap).xms_row_buffer);
    fields(bitmap).xms_row_buffer = nullptr;
}

uint8_t* xms_read_row(int32_t y, Bitmap* bitmap) {
    if (fields(bitmap).handle == no_memory_handle || !bitmap_has_row(bitmap, y)) return nullptr;
    const uint32_t stride = stride_of(bitmap);
    const bool moved = move(stride, fields(bitmap).handle, offset_in_block(static_cast<uint32_t>(y) * stride),
                            0, conventional(fields(bitmap).xms_row_buffer));
    return moved ? fields(bitmap).xms_row_buffer : nullptr;
}

// Moves must be of even length: an odd width moves its last byte paired
// with the first padding byte of the stride, so that nothing past the
// caller's width bytes is read and the row buffer, which may hold a row the
// caller is still using, stays untouched.
void xms_write_row(const uint8_t* source, int32_t y, Bitmap* bitmap) {
    if (fields(bitmap).handle == no_memory_handle || !bitmap_has_row(bitmap, y)) return;
    const uint32_t even_part = bitmap->width & ~uint32_t{1};
    const uint32_t row_offset = static_cast<uint32_t>(y) * stride_of(bitmap);
    if (even_part != 0)
        move(even_part, 0, conventional(source), fields(bitmap).handle, offset_in_block(row_offset));
    if (even_part == bitmap->width) return;
    const uint8_t last_pair[2] = {source[even_part], 0};
    move(2, 0, conventional(last_pair), fields(bitmap).handle, offset_in_block(row_offset + even_part));
}

} // namespace

const MemoryBackEnd xms_back_end = {xms_detect,   xms_init,      xms_allocate, xms_release,
                                    xms_read_row, xms_write_row, "XMS"};
