// MacPaint pictures: one bit per pixel on a page of 576 x 720, a set bit
// black, after a 512-byte header and, when the file came from a Macintosh
// as one, a 128-byte MacBinary header (found from its content). Writing
// places a one-bit picture at the page's top left, white around it, with
// a MacBinary header unless the option word has macbinary_suppress.
#pragma once
#include "modules/common/format_codec.h"

// Option bit of macbinary_flags that leaves the MacBinary header out. It
// wins over 0x0001, the bit that asks for one (the installer's toggle
// flips only this bit); a word of 0 writes the header.
constexpr uint16_t macbinary_suppress = 0x0002;

constexpr uint16_t macpaint_width = 576;
constexpr uint16_t macpaint_height = 720;
constexpr uint32_t macpaint_row_bytes = macpaint_width / 8;
constexpr uint32_t macpaint_header_size = 512;

KSTV_FORMAT_CODEC(macpaint);
