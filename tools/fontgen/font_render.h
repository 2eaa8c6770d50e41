// Renders one face of a scalable font at one pixel size into the bytes of
// a "FONT" resource: an 815-byte header and one strip of 1-bit rows with
// the glyphs of code page 437 side by side.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct FontRequest {
    std::string face_path; // a font file FreeType reads
    std::string name;      // at most 32 characters
    uint8_t family;        // 1 to 255
    uint8_t pixel_size;    // also the point size (72 dpi)
};

// The resource's bytes; on failure false and *error says why.
bool render_font(const FontRequest& request, std::vector<uint8_t>* font, std::string* error);
