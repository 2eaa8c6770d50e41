// Runs a codec on files of a temporary drive: pictures in memory as rows
// of one byte per pixel, files as byte vectors.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "modules/common/format_codec.h"

#include "tests/support/temp_drive.h"

using Bytes = std::vector<uint8_t>;

void put_u16(Bytes& bytes, uint16_t value);
void put_u32(Bytes& bytes, uint32_t value);
void put_be16(Bytes& bytes, uint16_t value);
void put_be32(Bytes& bytes, uint32_t value);
uint32_t be32_at(const Bytes& bytes, size_t at);
void append(Bytes& bytes, const Bytes& more);

// The depth a file stores for a picture of 1 to 8 bits: 1, 4 or 8.
uint16_t expected_stored_depth(uint16_t depth);

struct Picture {
    uint16_t width = 0, height = 0, depth = 0;
    std::vector<Bytes> rows; // rows[y], width bytes
    Bytes palette = Bytes(768, 0);
};

// A picture whose pixels use every value of its depth in a mixed pattern
// and whose palette entries all differ.
Picture pattern_picture(uint16_t width, uint16_t height, uint16_t depth);

// A change to a good file: the bytes written at `at`, or, when there are
// none, the file cut to `at` bytes; and the error the load must give.
struct Damage {
    const char* what;
    size_t at;
    Bytes bytes;
    uint16_t expected;
};

// A damage done to a good file of one format.
struct FormatDamage {
    const FormatCodec* codec;
    const char* extension;
    Damage damage;
};
std::vector<FormatDamage> damages_of(const FormatCodec& codec, const char* extension,
                                     const std::vector<Damage>& damages);
// Names a damage in test names and messages by its format and description.
void PrintTo(const FormatDamage& damage, std::ostream* out);

class CodecTest : public ::testing::Test {
protected:
    void write_file(const std::string& name, const Bytes& bytes);
    Bytes read_file(const std::string& name);
    std::string path(const std::string& name) const { return drive_.dos(name); }

    // read_info then load; the result of the first that fails. The row
    // sink stops the load after stop_after rows when it is positive.
    uint16_t load(const FormatCodec& codec, const std::string& name, Picture* picture,
                  PictureInfo* info = nullptr, int stop_after = -1);
    // Saves with packed rows at 1 bit, as the program hands them over, and
    // the option word (the program adds 0x400 above 1 bit). The row source
    // gives no more rows after stop_after when it is positive.
    uint16_t save(const FormatCodec& codec, const std::string& name, const Picture& picture,
                  uint16_t options = 0, int stop_after = -1);
    // Loads the file and checks that it holds the picture at the stored
    // depth: size, rows and every palette entry of the picture's depth.
    void expect_reads_back(const FormatCodec& codec, const std::string& name, const Picture& picture,
                           uint16_t stored_depth);
    // Saves a good 40 x 30 picture of 8 bits as GOOD.<extension>, writes it
    // with the damage as BAD.<extension> and loads that: the load's result.
    uint16_t load_damaged(const FormatCodec& codec, const std::string& extension, const Damage& damage);

    TempDrive drive_;
};

// The parametrised test (damaged_file_test.cpp) that each damaged file
// loads with the damage's error; each format instantiates it with its damages.
class DamagedFile : public CodecTest, public ::testing::WithParamInterface<FormatDamage> {};
