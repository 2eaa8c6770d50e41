// The built KSTV.RES open as the program's resource file with its formats
// registered, and a temporary drive for picture files.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/temp_drive.h"

using Bytes = std::vector<uint8_t>;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void write_file(const std::string& name, const Bytes& bytes);
    Bytes read_file(const std::string& name);
    std::string path(const std::string& name) const { return drive_.dos(name); }
    // Names in the drive's folder.
    std::vector<std::string> folder_names() const;

    TempDrive drive_;
};

// An uncompressed bottom-up BMP; rows top first, one byte per pixel, and
// the palette as red, green, blue triples.
Bytes bmp_file(uint16_t width, const std::vector<Bytes>& rows, uint16_t bits, const Bytes& palette_rgb);
