// PostScript output of a colour driver: the picture as one image at the
// mode's resolution, its top left corner half an inch from the top left of
// a letter page. RGB rows go to colorimage with 8 bits a component; 1-bit
// pictures (packed rows, a set bit white) go to image with 1 bit a pixel.
// The samples are hexadecimal, 64 digits a line, each row ending a line.
#pragma once
#include <cstdint>

#include "drivers/printer/common/byte_sink.h"

// Resolutions, in the order of the mode list of the driver's entry
// (CMakeLists.txt).
constexpr uint16_t ps_colour_mode_count = 3;
extern const uint16_t ps_colour_dpi[ps_colour_mode_count];

// The prologue up to the first sample; rgb: colorimage, else 1-bit image.
void ps_colour_begin(const ByteSink& sink, uint16_t width, uint16_t height, uint16_t dpi, bool rgb);
// One row's bytes (3 * width for RGB rows, (width + 7) / 8 packed).
void ps_colour_row(const ByteSink& sink, const uint8_t* row, uint32_t bytes);
// Completes a picture whose rows stopped early with white rows, then ends the page.
void ps_colour_end(const ByteSink& sink, uint32_t missing_rows, uint32_t row_bytes);
