#include "platform/xms_driver.h"

#include <array>
#include <cstring>
#include <numeric>
#include <vector>

#include "memory_machine.h"

namespace {

using XmsDriver = MemoryMachine;

XmsRegisters call(uint8_t function, uint32_t edx = 0, XmsMoveRecord* move = nullptr) {
    XmsRegisters registers;
    registers.eax = uint32_t{function} << 8;
    registers.edx = edx;
    registers.move = move;
    xms_call(registers);
    return registers;
}

uint8_t error_of(const XmsRegisters& registers) { return static_cast<uint8_t>(registers.ebx & 0xFF); }

uint16_t allocate_kb(uint32_t kilobytes) {
    const XmsRegisters done = call(0x89, kilobytes);
    EXPECT_EQ(done.eax & 0xFFFF, 1u);
    return static_cast<uint16_t>(done.edx);
}

XmsAddress at(uint32_t offset) {
    XmsAddress address{};
    address.offset = offset;
    return address;
}

XmsAddress at(void* pointer) {
    XmsAddress address{};
    address.conventional = pointer;
    return address;
}

XmsRegisters move(uint32_t length, uint16_t source_handle, XmsAddress source, uint16_t destination_handle,
                  XmsAddress destination) {
    XmsMoveRecord record{length, source_handle, source, destination_handle, destination};
    return call(0x0B, 0, &record);
}

TEST_F(XmsDriver, IsFoundThroughTheMultiplexOnlyWhenEnabled) {
    EXPECT_EQ(xms_multiplex(0x4300).ax & 0xFF, 0x80);
    EXPECT_EQ(xms_multiplex(0x4310).entry, &xms_call);
    EXPECT_EQ(call(0x00).eax & 0xFFFF, 0x0300u);

    set_memory(0, default_ems_pages);
    EXPECT_NE(xms_multiplex(0x4300).ax & 0xFF, 0x80);
    EXPECT_EQ(xms_multiplex(0x4310).entry, nullptr);
}

TEST_F(XmsDriver, ReportsFreeMemoryIn16And32BitForms) {
    set_memory(100000, default_ems_pages);
    const XmsRegisters small = call(0x08);
    EXPECT_EQ(small.eax & 0xFFFF, 0xFFFFu) << "16-bit counts stop at 64 MB - 1 KB";
    EXPECT_EQ(small.edx & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(call(0x88).eax, 100000u);
    EXPECT_EQ(call(0x88).edx, 100000u);

    const uint16_t handle = allocate_kb(70000);
    EXPECT_EQ(call(0x08).eax & 0xFFFF, 30000u);
    EXPECT_EQ(call(0x88).eax, 30000u);
    EXPECT_EQ(call(0x0A, handle).eax & 0xFFFF, 1u);
    EXPECT_EQ(call(0x88).eax, 100000u);
}

TEST_F(XmsDriver, RefusesAllocationsBeyondTheFreeMemory) {
    set_memory(1000, default_ems_pages);
    const XmsRegisters too_large = call(0x09, 1001);
    EXPECT_EQ(too_large.eax & 0xFFFF, 0u);
    EXPECT_EQ(error_of(too_large), xms_error_all_allocated);

    const uint16_t handle = allocate_kb(1000);
    const XmsRegisters exhausted = call(0x08);
    EXPECT_EQ(exhausted.eax & 0xFFFF, 0u);
    EXPECT_EQ(error_of(exhausted), xms_error_all_allocated);
    call(0x0A, handle);
}

TEST_F(XmsDriver, FreesOnlyLiveHandles) {
    const uint16_t handle = allocate_kb(4);
    EXPECT_EQ(call(0x0A, handle).eax & 0xFFFF, 1u);
    for (const uint32_t bad : {uint32_t{handle}, 0u, 0xFFFFu}) {
        const XmsRegisters again = call(0x0A, bad);
        EXPECT_EQ(again.eax & 0xFFFF, 0u) << bad;
        EXPECT_EQ(error_of(again), xms_error_invalid_handle) << bad;
    }
}

TEST_F(XmsDriver, MovesBetweenConventionalMemoryAndBlocks) {
    const uint16_t first = allocate_kb(2);
    const uint16_t second = allocate_kb(2);
    std::array<uint8_t, 64> written{};
    std::iota(written.begin(), written.end(), uint8_t{1});

    ASSERT_EQ(move(64, 0, at(written.data()), first, at(1000)).eax & 0xFFFF, 1u);
    ASSERT_EQ(move(64, first, at(1000), second, at(2048 - 64)).eax & 0xFFFF, 1u);
    std::array<uint8_t, 64> read{};
    ASSERT_EQ(move(64, second, at(2048 - 64), 0, at(read.data())).eax & 0xFFFF, 1u);
    EXPECT_EQ(read, written);

    std::array<uint8_t, 64> copied{};
    ASSERT_EQ(move(64, 0, at(written.data()), 0, at(copied.data())).eax & 0xFFFF, 1u);
    EXPECT_EQ(copied, written);

    std::array<uint8_t, 4> untouched{};
    ASSERT_EQ(move(4, first, at(0u), 0, at(untouched.data())).eax & 0xFFFF, 1u);
    EXPECT_EQ(untouched, (std::array<uint8_t, 4>{})) << "a new block reads as zeros";
}

TEST_F(XmsDriver, OverlappingMovesWithinABlockCopyTheSourceAsItWas) {
    const uint16_t block = allocate_kb(256);
    std::vector<uint8_t> original(200000);
    std::iota(original.begin(), original.end(), uint8_t{0});
    ASSERT_EQ(move(200000, 0, at(original.data()), block, at(0u)).eax & 0xFFFF, 1u);
    for (const uint32_t destination : {1000u, 0u}) { // towards higher offsets, then back
        const uint32_t source = 1000 - destination;
        ASSERT_EQ(move(200000, block, at(source), block, at(destination)).eax & 0xFFFF, 1u);
        std::vector<uint8_t> moved(200000);
        ASSERT_EQ(move(200000, block, at(destination), 0, at(moved.data())).eax & 0xFFFF, 1u);
        EXPECT_EQ(moved, original) << "to " << destination;
    }
}

TEST_F(XmsDriver, RefusesInvalidMoves) {
    const uint16_t block = allocate_kb(1);
    std::array<uint8_t, 1026> buffer{};
    struct Case {
        const char* what;
        uint32_t length;
        uint16_t source_handle;
        XmsAddress source;
        uint16_t destination_handle;
        XmsAddress destination;
        uint8_t error;
    };
    const Case cases[] = {
        {"odd length", 3, 0, at(buffer.data()), block, at(0u), xms_error_invalid_length},
        {"unknown source", 2, 77, at(0u), 0, at(buffer.data()), xms_error_invalid_source_handle},
        {"unknown destination", 2, 0, at(buffer.data()), 77, at(0u), xms_error_invalid_destination_handle},
        {"source offset past the end", 2, block, at(1025u), 0, at(buffer.data()),
         xms_error_invalid_source_offset},
        {"destination offset past the end", 2, 0, at(buffer.data()), block, at(1025u),
         xms_error_invalid_destination_offset},
        {"read past the end", 4, block, at(1022u), 0, at(buffer.data()), xms_error_invalid_length},
        {"write past the end", 1026, 0, at(buffer.data()), block, at(0u), xms_error_invalid_length},
        {"null conventional address", 2, 0, at(nullptr), block, at(0u), xms_error_invalid_source_offset},
    };
    for (const Case& c : cases) {
        const XmsRegisters done =
            move(c.length, c.source_handle, c.source, c.destination_handle, c.destination);
        EXPECT_EQ(done.eax & 0xFFFF, 0u) << c.what;
        EXPECT_EQ(error_of(done), c.error) << c.what;
    }
    EXPECT_EQ(move(2, 0, at(buffer.data()), block, at(1022u)).eax & 0xFFFF, 1u) << "the last word";
}

TEST_F(XmsDriver, ResetFreesEveryBlock) {
    set_memory(500, default_ems_pages);
    allocate_kb(300);
    EXPECT_EQ(xms_free_kb(), 200u);
    xms_reset();
    EXPECT_EQ(xms_free_kb(), 500u);
}

} // namespace
