// The page frame of the expanded-memory manager: a 64 KB window of four
// 16 KB slots, each showing one page of a host file.
//
// A slot holds a copy of its page, written back when the slot is shown
// something else or cleared: copying 16 KB costs the host less than
// remapping it. Only when two slots show the same page are they mapped in
// place from the file instead, so that a store through one is seen through
// the other at once, as on the real machine.
#pragma once
#include <array>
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
    // Writes the slot's page back and makes the slot inaccessible, so
    // stray accesses fault. The descriptor must still be open.
    void clear(uint16_t slot);

private:
    enum class Holding : uint8_t { nothing, copy, mapping };
    struct Shown {
        Holding holding = Holding::nothing;
        int descriptor = -1;
        uint64_t file_offset = 0;
    };

    uint8_t* place(uint16_t slot) const;
    bool write_back(uint16_t slot);
    bool show_copy(uint16_t slot, int descriptor, uint64_t file_offset);
    bool show_mapping(uint16_t slot, int descriptor, uint64_t file_offset);
    void make_inaccessible(uint16_t slot);

    uint8_t* base_ = nullptr;
    std::array<Shown, 4> shown_{};
};
