#include "platform/ems_frame.h"

#include <sys/mman.h>
#include <unistd.h>

#include "platform/ems_manager.h"

namespace {

constexpr size_t frame_bytes = static_cast<size_t>(ems_page_bytes) * ems_physical_pages;
constexpr int reserved_flags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE;

} // namespace

EmsFrame::EmsFrame() {
    const long page_size = sysconf(_SC_PAGESIZE);
    if (page_size <= 0 || ems_page_bytes % static_cast<unsigned long>(page_size) != 0) return;
    void* window = mmap(nullptr, frame_bytes, PROT_NONE, reserved_flags, -1, 0);
    if (window != MAP_FAILED) base_ = static_cast<uint8_t*>(window);
}

EmsFrame::~EmsFrame() {
    if (base_ != nullptr) munmap(base_, frame_bytes);
}

bool EmsFrame::show(uint16_t slot, int descriptor, uint64_t file_offset) {
    uint8_t* place = base_ + static_cast<size_t>(slot) * ems_page_bytes;
    const void* mapped = mmap(place, ems_page_bytes, PROT_READ | PROT_WRITE,
                              MAP_SHARED | MAP_FIXED | MAP_POPULATE, descriptor,
                              static_cast<off_t>(file_offset));
    if (mapped == place) return true;
    clear(slot);
    return false;
}

void EmsFrame::clear(uint16_t slot) {
    uint8_t* place = base_ + static_cast<size_t>(slot) * ems_page_bytes;
    mmap(place, ems_page_bytes, PROT_NONE, reserved_flags | MAP_FIXED, -1, 0);
}
