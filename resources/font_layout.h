// The layout of a "FONT" resource: an 815-byte header (little-endian
// words), then the glyph bitmap of height rows of row-bytes bytes.
#pragma once
#include <cstdint>

constexpr uint16_t font_header_size = 815;
constexpr uint16_t font_name_size = 33; // 32 characters and a NUL

// Offsets of the header fields after the name.
enum FontField : uint16_t {
    font_family_at = 33,      // byte: fonts of one number form a family
    font_point_size_at = 34,  // byte
    font_widths_at = 35,      // 256 bytes: glyph widths, 0 for none
    font_offsets_at = 291,    // 256 words: bit offset of each glyph in a row
    font_height_at = 805,     // word: bitmap rows
    font_row_bytes_at = 807,  // word
    font_spacing_at = 811,    // word: added after every character
    font_space_width_at = 813 // word
};
