// The built KSTV.RES open as the program's resource file with its formats
// registered, and a temporary drive for picture files.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "abi/picture_info.h"
#include "tests/support/temp_drive.h"

using Bytes = std::vector<uint8_t>;

// A picture as the program holds it: one byte per pixel, rows top first.
struct PictureRows {
    uint16_t depth = 0;
    std::vector<Bytes> rows;
    Bytes palette = Bytes(768, 0); // red, green, blue; 2^depth entries used

    bool operator==(const PictureRows&) const = default;
};

// A picture of 2^depth colours whose pixels use every colour in a mixed
// pattern and whose palette entries all differ.
PictureRows pattern_rows(uint16_t width, uint16_t height, uint16_t depth);

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void write_file(const std::string& name, const Bytes& bytes);
    Bytes read_file(const std::string& name);
    std::string path(const std::string& name) const { return drive_.dos(name); }
    // Saves the picture through save_picture (the module of the name's
    // extension, the configuration's option word): the result.
    uint16_t save_rows(const std::string& name, const PictureRows& picture);
    // Loads the file through load_picture without ordering the palette:
    // the result, and on success the picture with the palette as loaded.
    uint16_t load_rows(const std::string& name, PictureRows* picture);
    // Names in the drive's folder.
    std::vector<std::string> folder_names() const;

    TempDrive drive_;
};

// The record of a picture to save: zeroed, with its size, depth and bytes
// per row (packed at 1 bit); the palette is the caller's to fill.
PictureInfo picture_info(uint16_t width, uint16_t height, uint16_t depth);

// An uncompressed bottom-up BMP; rows top first, one byte per pixel, and
// the palette as red, green, blue triples.
Bytes bmp_file(uint16_t width, const std::vector<Bytes>& rows, uint16_t bits, const Bytes& palette_rgb);
