// Rows in expanded-memory pages, reached by mapping their logical pages
// into the page frame. A row of up to 16 KB lies in one page shown at
// physical page 0; a wider row occupies consecutive logical pages shown at
// consecutive physical pages, so it is contiguous in the frame.
#include <cstring>

#include "imagemem/back_ends.h"
#include "imagemem/ems_row_layout.h"
#include "platform/dos_file.h"
#include "platform/dos_memory.h"
#include "platform/ems_manager.h"

namespace {

uint8_t status_of(const EmsRegisters& registers) { return static_cast<uint8_t>(registers.ax >> 8); }

bool call(uint8_t function, EmsRegisters& registers) {
    registers.ax = static_cast<uint16_t>((function << 8) | (registers.ax & 0x00FF));
    ems_call(registers);
    return status_of(registers) == 0;
}

// Maps row y and returns its address in the frame, or null.
uint8_t* map_row(int32_t y, const Bitmap* bitmap) {
    if (fields(bitmap).handle == no_memory_handle || !bitmap_has_row(bitmap, y)) return nullptr;
    uint8_t* frame = ems_frame_address(fields(bitmap).ems_frame_segment);
    if (frame == nullptr) return nullptr;
    const EmsRowPlace place = fields(bitmap).ems_rows[y];
    const uint16_t span = ems_row_span(bitmap->width);
    for (uint16_t physical = 0; physical < span; ++physical) {
        EmsRegisters registers;
        registers.ax = physical;
        registers.bx = static_cast<uint16_t>(place.page + physical);
        registers.dx = fields(bitmap).handle;
        if (!call(0x44, registers)) return nullptr;
    }
    return frame + place.offset;
}

int ems_detect() {
    ems_install();
    const DosHandle device = dos_open(ems_device_name, dos_read_only);
    if (device == 0) return 0;
    uint16_t information = 0;
    const bool known = dos_device_info(device, &information);
    dos_close(device);
    return known && (information & dos_device_is_char) != 0 ? 1 : 0;
}

int ems_init(Bitmap* bitmap) {
    EmsRegisters status;
    if (!call(0x40, status)) return 0;
    EmsRegisters frame;
    if (!call(0x41, frame)) return 0;
    fields(bitmap).ems_frame_segment = frame.bx;
    return 1;
}

bool allocate_pages(uint32_t pages, uint16_t* handle) {
    if (pages > 0xFFFF) return false;
    EmsRegisters counts;
    if (!call(0x42, counts) || counts.bx < pages) return false;
    EmsRegisters request;
    request.bx = static_cast<uint16_t>(pages);
    if (!call(0x43, request)) return false;
    *handle = request.dx;
    return true;
}

int ems_allocate(Bitmap* bitmap) {
    fields(bitmap).handle = no_memory_handle;
    fields(bitmap).ems_rows =
        static_cast<EmsRowPlace*>(dos_alloc(size_t{bitmap->height} * sizeof(EmsRowPlace)));
    if (fields(bitmap).ems_rows == nullptr) return 0;
    uint16_t handle = no_memory_handle;
    if (allocate_pages(ems_place_rows(bitmap->width, bitmap->height, fields(bitmap).ems_rows), &handle)) {
        fields(bitmap).handle = handle;
        bitmap->back_end = BITMAP_BACK_END_EMS;
        return 1;
    }
    dos_free(fields(bitmap).ems_rows);
    fields(bitmap).ems_rows = nullptr;
    return 0;
}

void ems_release(Bitmap* bitmap) {
    if (fields(bitmap).handle != no_memory_handle) {
        EmsRegisters registers;
        registers.dx = fields(bitmap).handle;
        call(0x45, registers);
        fields(bitmap).handle = no_memory_handle;
    }
    dos_free(fields(bitmap).ems_rows);
    fields(bitmap).ems_rows = nullptr;
}

uint8_t* ems_read_row(int32_t y, Bitmap* bitmap) { return map_row(y, bitmap); }

void ems_write_row(const uint8_t* source, int32_t y, Bitmap* bitmap) {
    uint8_t* row = map_row(y, bitmap);
    if (row != nullptr) std::memcpy(row, source, bitmap->width);
}

} // namespace

const MemoryBackEnd ems_back_end = {ems_detect,   ems_init,      ems_allocate, ems_release,
                                    ems_read_row, ems_write_row, "EMS"};
