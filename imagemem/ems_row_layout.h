// Placement of an EMS object's rows in 16 KB logical pages.
#pragma once
#include <cstdint>

#include "imagemem/back_ends.h"

// Logical pages one row occupies: 1 for rows up to a page wide; a wider
// row starts a page of its own and runs on through the following ones.
uint16_t ems_row_span(uint16_t width);

// Fills table[0 .. height - 1] and returns the number of pages to
// allocate. Rows up to a page wide are packed so that none crosses a page
// boundary: a page counter advances whenever the next row would not fit,
// also after the last row, so a filled last page is followed by one more.
// A count above FFFFh cannot be allocated; the table is then incomplete.
uint32_t ems_place_rows(uint16_t width, uint16_t height, EmsRowPlace* table);
