// The expanded-memory manager (LIM EMS) of the machine, over host storage.
//
// While it is enabled the character device "EMMXXXX0" exists and
// interrupt 67h (ems_call) serves the functions below. The page frame is a
// 64 KB window of four 16 KB physical pages inside the process; mapping a
// logical page brings that page of the handle's host shared memory into
// the frame (platform/ems_frame.h), so what the frame shows really
// switches, and only the frame counts as the process's resident memory. The
// setting KSTV_EMS_PAGES gives the total number of 16 KB pages (0: no EMS);
// by default as many as the free physical memory holds; at most FFFFh. It
// is read at first use.
#pragma once
#include <cstdint>

constexpr const char* ems_device_name = "EMMXXXX0";
constexpr uint32_t ems_page_bytes = 16384;
constexpr uint16_t ems_physical_pages = 4;

// Registers of interrupt 67h: AH the function on entry and the status on
// return (0 success, else an error below).
struct EmsRegisters {
    uint16_t ax = 0;
    uint16_t bx = 0;
    uint16_t dx = 0;
};

// Loads the manager when first called: reads the setting and, when EMS is
// enabled, reserves the frame and registers the device. Later calls do
// nothing. A program calls it before looking for the device.
void ems_install();

// Interrupt 67h. AH selects the function:
//   40h  status
//   41h  BX = segment of the page frame
//   42h  BX = unallocated pages, DX = total pages
//   43h  BX = pages to allocate; DX = handle
//   44h  AL = physical page 0-3, BX = logical page of handle DX to show
//        there (FFFFh: show nothing)
//   45h  DX = handle whose pages are freed
void ems_call(EmsRegisters& registers);

// Address of segment:0000 when segment is the page frame's, else null.
uint8_t* ems_frame_address(uint16_t segment);

constexpr uint8_t ems_error_internal = 0x80;
constexpr uint8_t ems_error_invalid_handle = 0x83;
constexpr uint8_t ems_error_unknown_function = 0x84;
constexpr uint8_t ems_error_no_handles = 0x85;
constexpr uint8_t ems_error_more_than_total = 0x87;
constexpr uint8_t ems_error_more_than_free = 0x88;
constexpr uint8_t ems_error_zero_pages = 0x89;
constexpr uint8_t ems_error_logical_page = 0x8A;
constexpr uint8_t ems_error_physical_page = 0x8B;

// Frees every handle, removes the frame and the device, and forgets the
// settings, so that the next ems_install reads them again (tests).
void ems_reset();
