// The page frame of the expanded-memory manager: a reserved 64 KB window
// whose four 16 KB slots show pages of host files, mapped in place.
#pragma once
#include <cstdint>

class EmsFrame {
public:
    // Reserves the window; base() stays null when the host refuses or its
    // page size does not divide 16 KB.
    EmsFrame();
    ~EmsFrame();
    EmsFrame(const EmsFrame&) = delete;
    EmsFrame& operator=(const EmsFrame&) = delete;

    uint8_t* base() const { return base_; }
    // Shows the 16 KB at file_offset of descriptor in slot; false when the
    // host refuses, leaving the slot inaccessible.
    bool show(uint16_t slot, int descriptor, uint64_t file_offset);
    // Makes the slot inaccessible again, so stray accesses fault.
    void clear(uint16_t slot);

private:
    uint8_t* base_ = nullptr;
};
