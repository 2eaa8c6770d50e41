// The BIOS printer service (interrupt 17h) on ports 0 to 2 (LPT1 to LPT3).
// Port n + 1 is the host destination that the setting KSTV_LPT<n+1> names:
// a file or device path that the bytes are appended to (created if
// missing), or, when the value starts with "|", a command run through
// /bin/sh -c with the bytes on its standard input. The destination is
// opened or the command started by the first byte written, and closed by
// bios_printer_end. A port without a setting is not attached: its status
// never shows the printer ready. The setting is read once a job, at the
// job's first call.
#pragma once
#include <cstddef>
#include <cstdint>

// Status bits as the BIOS reports them.
constexpr uint8_t printer_time_out = 0x01;
constexpr uint8_t printer_io_error = 0x08;
constexpr uint8_t printer_selected = 0x10;
constexpr uint8_t printer_out_of_paper = 0x20;
constexpr uint8_t printer_not_busy = 0x80;

constexpr uint8_t printer_ports = 3;

// Function 2. Ready: printer_not_busy | printer_selected. Not attached, a
// destination that could not be opened or written, or a port number past
// 2: printer_io_error | printer_time_out, not-busy clear.
uint8_t bios_printer_status(uint8_t port);
// Function 0: prints one byte and returns the status after it. The bytes
// are buffered; a destination that fails reports its failure here or at
// the end.
uint8_t bios_printer_write(uint8_t port, uint8_t byte);
// Function 0 for each byte of a block, with one status check for the whole
// block; returns the status after it.
uint8_t bios_printer_write_block(uint8_t port, const uint8_t* data, size_t length);
// Ends a job on the port: sends what is buffered, closes the destination
// and, for a command, waits for it. Returns the ready status, or the
// failure one when the destination failed or the command did not exit
// with 0. The next write opens the destination afresh. Jobs still open
// when the program ends are ended then.
uint8_t bios_printer_end(uint8_t port);
