#include "platform/ems_manager.h"

#include <cstring>

#include "memory_machine.h"
#include "platform/dos_file.h"

namespace {

using EmsManager = MemoryMachine;

EmsRegisters call(uint8_t function, uint8_t al = 0, uint16_t bx = 0, uint16_t dx = 0) {
    EmsRegisters registers;
    registers.ax = static_cast<uint16_t>(function << 8 | al);
    registers.bx = bx;
    registers.dx = dx;
    ems_call(registers);
    return registers;
}

uint8_t status_of(const EmsRegisters& registers) { return static_cast<uint8_t>(registers.ax >> 8); }

uint16_t allocate_pages(uint16_t pages) {
    const EmsRegisters done = call(0x43, 0, pages);
    EXPECT_EQ(status_of(done), 0);
    return done.dx;
}

void map(uint8_t physical, uint16_t logical, uint16_t handle) {
    ASSERT_EQ(status_of(call(0x44, physical, logical, handle)), 0)
        << "physical " << int{physical} << " logical " << logical;
}

uint8_t* frame() { return ems_frame_address(call(0x41).bx); }

uint8_t* physical_page(uint8_t number) { return frame() + number * ems_page_bytes; }

TEST_F(EmsManager, DeviceExistsOnlyWhileEnabled) {
    const DosHandle device = dos_open(ems_device_name, dos_read_only);
    ASSERT_NE(device, 0);
    uint16_t information = 0;
    EXPECT_TRUE(dos_device_info(device, &information));
    EXPECT_NE(information & dos_device_is_char, 0);
    dos_close(device);
    EXPECT_EQ(status_of(call(0x40)), 0);
    EXPECT_NE(frame(), nullptr);

    set_memory(default_xms_kb, 0);
    EXPECT_EQ(dos_open(ems_device_name, dos_read_only), 0);
    EXPECT_NE(status_of(call(0x40)), 0);
    EXPECT_EQ(ems_frame_address(0xE000), nullptr);
}

TEST_F(EmsManager, CountsPagesAsTheyAreAllocatedAndFreed) {
    set_memory(default_xms_kb, 100);
    EXPECT_EQ(call(0x42).bx, 100);
    EXPECT_EQ(call(0x42).dx, 100);
    const uint16_t handle = allocate_pages(60);
    EXPECT_EQ(call(0x42).bx, 40);
    EXPECT_EQ(call(0x42).dx, 100);

    struct Case {
        const char* what;
        uint8_t function;
        uint8_t al;
        uint16_t bx;
        uint16_t dx;
        uint8_t status;
    };
    const Case refused[] = {
        {"zero pages", 0x43, 0, 0, 0, ems_error_zero_pages},
        {"more than the total", 0x43, 0, 101, 0, ems_error_more_than_total},
        {"more than are free", 0x43, 0, 41, 0, ems_error_more_than_free},
        {"map with an unknown handle", 0x44, 0, 0, 99, ems_error_invalid_handle},
        {"map a logical page past the end", 0x44, 0, 60, handle, ems_error_logical_page},
        {"map into physical page 4", 0x44, 4, 0, handle, ems_error_physical_page},
        {"free an unknown handle", 0x45, 0, 0, 99, ems_error_invalid_handle},
        {"unknown function", 0x5F, 0, 0, 0, ems_error_unknown_function},
    };
    for (const Case& c : refused)
        EXPECT_EQ(status_of(call(c.function, c.al, c.bx, c.dx)), c.status) << c.what;
    EXPECT_EQ(call(0x42).bx, 40) << "refusals allocate nothing";

    EXPECT_EQ(status_of(call(0x45, 0, 0, handle)), 0);
    EXPECT_EQ(call(0x42).bx, 100);
    EXPECT_EQ(status_of(call(0x44, 0, 0, handle)), ems_error_invalid_handle) << "freed handle";
}

TEST_F(EmsManager, MappingSwitchesWhatTheFrameShows) {
    const uint16_t handle = allocate_pages(2);
    map(0, 0, handle);
    std::memset(physical_page(0), 0xAA, ems_page_bytes);
    map(0, 1, handle);
    EXPECT_EQ(physical_page(0)[0], 0) << "page 1 is still fresh";
    std::memset(physical_page(0), 0xBB, ems_page_bytes);
    map(0, 0, handle);
    EXPECT_EQ(physical_page(0)[0], 0xAA);
    EXPECT_EQ(physical_page(0)[ems_page_bytes - 1], 0xAA);

    // The same logical page in two physical pages is one memory: a store
    // through one is seen through the other at once.
    map(3, 0, handle);
    physical_page(3)[100] = 0x42;
    EXPECT_EQ(physical_page(0)[100], 0x42);
    map(1, 1, handle);
    EXPECT_EQ(physical_page(1)[5], 0xBB);
}

TEST_F(EmsManager, HandlesKeepTheirOwnPages) {
    const uint16_t first = allocate_pages(1);
    const uint16_t second = allocate_pages(1);
    EXPECT_NE(first, second);
    map(0, 0, first);
    std::memcpy(physical_page(0), "first", 6);
    map(0, 0, second);
    std::memcpy(physical_page(0), "second", 7);
    map(0, 0, first);
    EXPECT_STREQ(reinterpret_cast<const char*>(physical_page(0)), "first");

    // Freeing the handle shown in the frame takes its page out of the frame;
    // the surviving handle's contents stay.
    EXPECT_EQ(status_of(call(0x45, 0, 0, first)), 0);
    map(0, 0, second);
    EXPECT_STREQ(reinterpret_cast<const char*>(physical_page(0)), "second");
}

TEST_F(EmsManager, AnUnmappedPageCanBeMappedAgain) {
    const uint16_t handle = allocate_pages(1);
    map(2, 0, handle);
    physical_page(2)[0] = 7;
    EXPECT_EQ(status_of(call(0x44, 2, 0xFFFF, handle)), 0);
    map(2, 0, handle);
    EXPECT_EQ(physical_page(2)[0], 7);
}

} // namespace
