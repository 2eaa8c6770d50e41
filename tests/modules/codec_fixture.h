// Runs a codec on files of a temporary drive: pictures in memory as rows
// of one byte per pixel, files as byte vectors.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "modules/common/format_codec.h"

#include "tests/support/temp_drive.h"

using Bytes = std::vector<uint8_t>;

void put_u16(Bytes& bytes, uint16_t value);
void put_u32(Bytes& bytes, uint32_t value);

struct Picture {
    uint16_t width = 0, height = 0, depth = 0;
    std::vector<Bytes> rows;   // rows[y], width bytes
    Bytes palette = Bytes(768, 0);
};

// A picture whose pixels use every value of its depth in a mixed pattern
// and whose palette entries all differ.
Picture pattern_picture(uint16_t width, uint16_t height, uint16_t depth);

class CodecTest : public ::testing::Test {
protected:
    void write_file(const std::string& name, const Bytes& bytes);
    Bytes read_file(const std::string& name);
    std::string path(const std::string& name) const { return drive_.dos(name); }

    // read_info then load; the result of the first that fails. The row
    // sink stops the load after stop_after rows when it is positive.
    uint16_t load(const FormatCodec& codec, const std::string& name, Picture* picture,
                  PictureInfo* info = nullptr, int stop_after = -1);
    // Saves with packed rows at 1 bit, as the program hands them over.
    uint16_t save(const FormatCodec& codec, const std::string& name, const Picture& picture);

    TempDrive drive_;
};
