// BMP pictures: reading 1-, 4- and 8-bit files, uncompressed (bottom-up or
// top-down), RLE4 and RLE8; writing uncompressed 1-, 4- and 8-bit files.
// True-colour files are reported as 24 bits.
#pragma once
#include "modules/common/format_codec.h"

KSTV_FORMAT_CODEC(bmp);
