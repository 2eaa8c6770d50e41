// A machine with chosen amounts of XMS and EMS and the shipped
// configuration, restored after each test.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "imagemem/bitmap.h"
#include "tests/support/machine_memory.h"

// Free XMS in KB as the 32-bit query reports it.
inline uint32_t xms_free_kb() {
    XmsRegisters registers;
    registers.eax = 0x8800;
    xms_call(registers);
    return registers.eax;
}

inline uint16_t ems_free_pages() {
    EmsRegisters registers;
    registers.ax = 0x4200;
    ems_call(registers);
    return registers.bx;
}

class MemoryMachine : public ::testing::Test, protected MachineMemory {
protected:
    static constexpr uint64_t default_xms_kb = 200000;
    static constexpr uint64_t default_ems_pages = 4096;

    void SetUp() override { set_memory(default_xms_kb, default_ems_pages); }
};
