// What a print job sends, by printer kind: the start of the output, one
// picture row at a time, the finish, and the cancel sequence.
#pragma once
#include <cstdint>

#include "print/print_dither.h"
#include "print/printer_driver.h"
#include "print/printer_types.h"

constexpr uint16_t print_header_size = 4096;

struct PrintJob {
    Bitmap* picture;
    uint16_t type;
    PrinterKind kind;
    uint16_t width, height, depth;
    uint16_t copies;
    const char* header_text; // the "PSHD" text, NUL-terminated
    char* header;            // print_header_size bytes for the formatted text
    const uint8_t* tone;     // the "RMAP" tone table, 256 levels
    const uint8_t* palette;  // 768 bytes
    PrintLevels levels;      // tone[luminance] of each palette index
    uint8_t* packed;         // packed_row_bytes(width) bytes of work
    DriverJob driver;
};

// 0; 7 when the PostScript header cannot be formatted; the driver job's
// start code (7, 12) for driver types.
uint16_t start_output(PrintJob& job, const PrinterDriver* driver);
// One picture row (width palette indices); a null row prints white.
void print_row(PrintJob& job, const uint8_t* row, uint16_t y);
// The end of the job; after a cancel, the cancel sequence instead for
// LaserJet and PostScript (drivers always get their job end).
void finish_output(PrintJob& job, bool cancelled);
void abort_printer(const PrintJob& job);

// LaserJet (PCL) and PostScript streams.
void laserjet_start(const PrintJob& job);
void laserjet_row(PrintJob& job, const uint8_t* row, uint16_t y);
void laserjet_finish(const PrintJob& job);
void laserjet_abort();
bool postscript_start(PrintJob& job);
void postscript_row(PrintJob& job, const uint8_t* row);
void postscript_finish(const PrintJob& job);
void postscript_abort();

// send_text of a format with one number ("\033*b%dW").
void send_number(const char* format, int value);
