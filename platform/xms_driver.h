// The extended-memory (XMS 3.00) driver of the machine, over host storage:
// one private temporary file per handle (see XmsBlock), moves as copies to
// and from it, so touching a block does not grow the resident memory.
//
// Programs find it through the DOS multiplex interrupt and then call its
// entry point with the function number in AH, as on the real machine.
// The setting KSTV_XMS_KB gives the total in kilobytes (0: no driver);
// by default it is the free space of the host's temporary directory. It is
// read at first use.
#pragma once
#include <cstdint>

// A place named by a move: an offset into a block (handle nonzero) or an
// address in conventional memory (handle 0).
union XmsAddress {
    uint32_t offset;
    void* conventional;
};

// The move record of function 0Bh, fields in their published order.
struct XmsMoveRecord {
    uint32_t length; // bytes; must be even
    uint16_t source_handle;
    XmsAddress source;
    uint16_t destination_handle;
    XmsAddress destination;
};

// Registers passed to and returned by the entry point. move plays DS:SI.
struct XmsRegisters {
    uint32_t eax = 0;
    uint32_t ebx = 0;
    uint32_t ecx = 0;
    uint32_t edx = 0;
    XmsMoveRecord* move = nullptr;
};

using XmsEntry = void (*)(XmsRegisters& registers);

// Result of interrupt 2Fh: AX, and ES:BX as the entry point for 4310h.
struct XmsMultiplexResult {
    uint16_t ax;
    XmsEntry entry;
};

// Interrupt 2Fh, AH = 43h: AX = 4300h answers AL = 80h when the driver is
// installed; AX = 4310h gives its entry point. Other values pass through.
XmsMultiplexResult xms_multiplex(uint16_t ax);

// The entry point. AH selects the function:
//   00h  AX = version (0300h), BX = revision, DX = 0 (no HMA)
//   08h  AX = largest free block, DX = total free, in KB, at most FFFFh
//   09h  DX = KB to allocate; DX = handle
//   0Ah  DX = handle to free
//   0Bh  move = the move record
//   88h  EAX = largest free block, EDX = total free, in KB; ECX = highest address
//   89h  EDX = KB to allocate; DX = handle
// Success sets AX = 1 (except 00h, 08h, 88h); failure AX = 0 and BL = the
// error code below.
void xms_call(XmsRegisters& registers);

constexpr uint8_t xms_error_not_implemented = 0x80;
constexpr uint8_t xms_error_all_allocated = 0xA0;
constexpr uint8_t xms_error_no_handles = 0xA1;
constexpr uint8_t xms_error_invalid_handle = 0xA2;
constexpr uint8_t xms_error_invalid_source_handle = 0xA3;
constexpr uint8_t xms_error_invalid_source_offset = 0xA4;
constexpr uint8_t xms_error_invalid_destination_handle = 0xA5;
constexpr uint8_t xms_error_invalid_destination_offset = 0xA6;
constexpr uint8_t xms_error_invalid_length = 0xA7;
// The host refused a transfer (a full disk): the machine's parity error.
constexpr uint8_t xms_error_parity = 0xA9;

// Frees every block and forgets the settings, so the next use reads them
// again (tests).
void xms_reset();
