// Truecolour pictures read whole for the converter's --colours: PNG of any
// colour type, TIFF of any kind libtiff renders, and uncompressed 24- and
// 32-bit BMP. The program's modules refuse them ("Too many colours").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TruecolourImage {
    uint32_t width = 0, height = 0;
    std::vector<uint8_t> rgba; // red, green, blue, alpha per pixel, rows top first
};

// Reads a PNG, TIFF or BMP file (known by its first bytes) whole; false
// when it is none of them or cannot be read.
bool read_truecolour(const std::string& host_path, TruecolourImage* image);
