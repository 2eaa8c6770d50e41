// ESC/P bit-image output for 24-pin printers: each band of 24 packed rows
// (a set bit is white) becomes one ESC * line of three bytes per column,
// the top pin in bit 7 of the first byte, followed by CR LF with the line
// spacing set to 24/180 inch.
#pragma once
#include <cstdint>

#include "drivers/printer/common/byte_sink.h"

constexpr uint16_t escp_band_lines = 24;

struct EscpMode {
    uint8_t density;      // the m of ESC * m
    uint16_t max_columns; // dots across an 8-inch line
};

// The most columns of any mode.
constexpr uint16_t escp_widest_line = 2880;

// In the order of the mode list of the driver's entry (CMakeLists.txt).
constexpr uint16_t escp_mode_count = 4;
extern const EscpMode escp_modes[escp_mode_count];

// Reset and line spacing.
void escp_begin(const ByteSink& sink);
// One band of escp_band_lines rows of bytes_per_row bytes for a picture
// `width` pixels wide. Columns past the mode's line and blank columns at
// the right end are not sent; a blank band only feeds the paper.
void escp_band(const ByteSink& sink, const EscpMode& mode, const uint8_t* band, uint16_t width,
               uint16_t bytes_per_row);
// Form feed, then reset.
void escp_end(const ByteSink& sink);
