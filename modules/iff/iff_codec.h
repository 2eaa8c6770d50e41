// IFF pictures: reading ILBM files of 1 to 8 planes (a mask plane
// skipped, extra-half-brite colours made) and PBM files of one byte per
// pixel, stored or ByteRun1-packed; HAM and deep pictures are reported as
// 24 bits. Writing ILBM files of as many planes as the picture's depth,
// packed unless the option word has iff_uncompressed: ILBM at 8 bits too,
// since readers agree on its rows but pad PBM rows of odd widths each
// their own way (to the width, to a word, to 16 pixels).
#pragma once
#include "modules/common/format_codec.h"

// Option bit of iff_flags: write the rows as they are.
constexpr uint16_t iff_uncompressed = 0x0001;

KSTV_FORMAT_CODEC(iff);
