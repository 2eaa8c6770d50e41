// PackBits, the run-length code of MacPaint pictures, which IFF pictures
// call ByteRun1: a signed count n of 0 to 127 copies the next n + 1 bytes,
// -1 to -127 repeats the next byte 1 - n times, and -128 does nothing.
#pragma once
#include <cstdint>

class InputFile;

// The bytes of a picture's data from the file's current position up to an
// end position, run-length decoded or stored as they are. A run may go on
// past the end of a row into the next one.
class PackBitsReader {
public:
    PackBitsReader(InputFile& file, uint32_t end, bool packed) : file_(file), end_(end), packed_(packed) {}
    // Fills count bytes; false when the data end first.
    bool fill(uint8_t* out, uint32_t count);

private:
    int next_byte();
    bool next_run();

    InputFile& file_;
    uint32_t end_;
    bool packed_;
    bool repeat_ = false; // the run repeats value_; else it copies its bytes from the file
    uint8_t value_ = 0;
    uint32_t left_ = 0;
};

// The most bytes that packbits_encode writes for count bytes.
constexpr uint32_t packbits_bound(uint32_t count) { return count + (count + 127u) / 128u; }
// Encodes count bytes into encoded (packbits_bound(count) bytes); runs end
// with the input. Returns the encoded length.
uint32_t packbits_encode(const uint8_t* bytes, uint32_t count, uint8_t* encoded);
