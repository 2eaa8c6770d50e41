// Pictures exchanged with outside tools: the test pattern, pictures as
// colours (RGB), PPM files as the tools write them, and our module's
// reading and writing of a file.
#pragma once
#include <string>

#include "tests/files/files_fixture.h"

extern const char* const image_magick;
extern const char* const system_python; // Debian's, with python3-pil

struct Rgb {
    uint16_t width = 0, height = 0;
    Bytes pixels; // red, green, blue per pixel, rows top first

    bool operator==(const Rgb&) const = default;
};

// Colour k of the test pictures and the index at (x, y) for n colours.
Bytes colour(unsigned k);
unsigned index_at(unsigned x, unsigned y, unsigned n);

constexpr uint16_t pattern_width = 29, pattern_height = 11; // odd width: padded lines

// The test pattern of that many colours as colours.
Rgb expected_picture(unsigned colours);
// The pattern of two colours drawn with 0 in white and 1 in black.
Rgb two_level(const Rgb& rgb);
// A binary PPM of maximum 255 (P6).
bool read_ppm(const std::string& host, Rgb* rgb);
void write_ppm(const std::string& host, const Rgb& rgb);
// The shell's exit status of the command, its messages on the test's
// output (a command that writes a file through `>` goes in parentheses,
// so that its messages stay out of the file).
int run(const std::string& command);

class Interop : public FilesTest {
protected:
    // Our reading of a file as colours, and its palette when asked.
    Rgb ours(const std::string& name, Bytes* palette = nullptr);
    // A tool's reading of a file, through the PPM it writes.
    Rgb theirs(const std::string& command_to_ppm, const std::string& ppm);
    // The command that runs the Python script.
    std::string python(const std::string& script);
    // Saves the test pattern of 2^depth colours through our module, colour
    // k of its palette made by colour_of.
    void save_ours(const std::string& name, uint16_t depth, Bytes (*colour_of)(unsigned) = colour);
};
