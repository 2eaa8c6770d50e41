#include "platform/ems_frame.h"

#include <sys/mman.h>
#include <unistd.h>

#include "platform/ems_manager.h"
#include "platform/xms_ems_storage.h"

namespace {

constexpr size_t frame_bytes = static_cast<size_t>(ems_page_bytes) * ems_physical_pages;
constexpr int private_flags = MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED;

static_assert(ems_physical_pages == 4, "one record per slot");

} // namespace

EmsFrame::EmsFrame() {
    const long page_size = sysconf(_SC_PAGESIZE);
    if (page_size <= 0 || ems_page_bytes % static_cast<unsigned long>(page_size) != 0) return;
    void* window = mmap(nullptr, frame_bytes, PROT_NONE, private_flags & ~MAP_FIXED, -1, 0);
    if (window != MAP_FAILED) base_ = static_cast<uint8_t*>(window);
}

// Nothing is written back: the manager closes the files first.
EmsFrame::~EmsFrame() {
    if (base_ != nullptr) munmap(base_, frame_bytes);
}

uint8_t* EmsFrame::place(uint16_t slot) const { return base_ + static_cast<size_t>(slot) * ems_page_bytes; }

bool EmsFrame::write_back(uint16_t slot) {
    const Shown& shown = shown_[slot];
    return shown.holding != Holding::copy ||
           storage_write(shown.descriptor, shown.file_offset, place(slot), ems_page_bytes);
}

bool EmsFrame::show(uint16_t slot, int descriptor, uint64_t file_offset) {
    if (!write_back(slot)) {
        make_inaccessible(slot);
        return false;
    }
    bool shared = false;
    for (uint16_t other = 0; other < shown_.size(); ++other) {
        const Shown& shown = shown_[other];
        if (other == slot || shown.holding == Holding::nothing || shown.descriptor != descriptor ||
            shown.file_offset != file_offset)
            continue;
        shared = true;
        if (!write_back(other) || !show_mapping(other, descriptor, file_offset)) {
            make_inaccessible(other);
            make_inaccessible(slot);
            return false;
        }
    }
    const bool shows =
        shared ? show_mapping(slot, descriptor, file_offset) : show_copy(slot, descriptor, file_offset);
    if (!shows) make_inaccessible(slot);
    return shows;
}

bool EmsFrame::show_copy(uint16_t slot, int descriptor, uint64_t file_offset) {
    // A slot that was a mapping, or inaccessible, becomes private memory again.
    if (shown_[slot].holding != Holding::copy &&
        mmap(place(slot), ems_page_bytes, PROT_READ | PROT_WRITE, private_flags, -1, 0) != place(slot))
        return false;
    shown_[slot] = Shown{Holding::copy, descriptor, file_offset};
    if (storage_read(descriptor, file_offset, place(slot), ems_page_bytes)) return true;
    shown_[slot] = Shown{};
    return false;
}

bool EmsFrame::show_mapping(uint16_t slot, int descriptor, uint64_t file_offset) {
    const void* mapped = mmap(place(slot), ems_page_bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED,
                              descriptor, static_cast<off_t>(file_offset));
    if (mapped != place(slot)) return false;
    shown_[slot] = Shown{Holding::mapping, descriptor, file_offset};
    return true;
}

void EmsFrame::clear(uint16_t slot) {
    write_back(slot);
    make_inaccessible(slot);
}

void EmsFrame::make_inaccessible(uint16_t slot) {
    mmap(place(slot), ems_page_bytes, PROT_NONE, private_flags, -1, 0);
    shown_[slot] = Shown{};
}
