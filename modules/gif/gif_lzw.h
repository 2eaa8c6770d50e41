// The variable-length LZW code of GIF image data (codes of up to 12 bits,
// least significant bit first, in sub-blocks of up to 255 bytes).
#pragma once
#include <cstdint>

#include "abi/host_services.h"

class InputFile;
class OutputFile;

constexpr unsigned gif_code_limit = 4096;

// Decodes pixels from the data sub-blocks at the file's position. A stream
// may begin without a clear code, and a full table goes on being used
// until a clear code comes, as other readers accept.
class GifLzwDecoder {
public:
    // tables: gif_decoder_table_size bytes the caller owns.
    GifLzwDecoder(InputFile& file, uint8_t code_size, uint8_t* tables);
    // Fills count pixels; false when the data end first (the end code, the
    // sub-blocks' terminator or the file's end) or hold a code not yet defined.
    bool fill(uint8_t* pixels, uint32_t count);
    // After the pixels: skips what is left of the data and their
    // terminator; false when the file ends first.
    bool finish();

private:
    int next_code();
    int next_byte();
    void reset();

    InputFile& file_;
    uint16_t* prefix_;
    uint8_t* suffix_;
    uint8_t* stack_;
    unsigned code_size_, clear_, end_;
    unsigned next_ = 0, width_ = 0;
    int previous_ = -1;
    uint8_t first_ = 0;
    unsigned pending_ = 0; // decoded pixels waiting on the stack
    uint32_t bits_ = 0;
    unsigned bit_count_ = 0;
    unsigned block_left_ = 0;
    bool blocks_ended_ = false;
    bool stream_ended_ = false;
};

constexpr uint32_t gif_decoder_table_size = gif_code_limit * (2 + 1 + 1);

// Encodes pixels into data sub-blocks of the output.
class GifLzwEncoder {
public:
    // tables: gif_encoder_table_size bytes the caller owns.
    GifLzwEncoder(OutputFile& out, uint8_t code_size, uint8_t* tables);
    void add(const uint8_t* pixels, uint32_t count);
    // The last code, the end code and the terminator.
    void finish();

private:
    void emit(unsigned code);
    void reset();

    OutputFile& out_;
    int32_t* keys_;
    uint16_t* codes_;
    unsigned clear_, next_ = 0, width_ = 0;
    int prefix_ = -1;
    uint32_t bits_ = 0;
    unsigned bit_count_ = 0;
    uint8_t block_[256];
    unsigned block_fill_ = 0;
};

constexpr unsigned gif_hash_slots = 8192;
constexpr uint32_t gif_encoder_table_size = gif_hash_slots * (4 + 2);
