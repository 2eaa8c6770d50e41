/*
 * Compresses pixels into GIF sub-blocks. The constructor writes the code size and a clear code,
 * add extends the current string while the hash table knows it and otherwise emits its code, and
 * finish writes what is left; finish must come once, after the last add. prefix_ holds the string
 * so far between add calls, so strings cross row ends.
 */
#include <bit>
#include <cstring>

#include "modules/common/module_file.h"
#include "modules/gif/gif_lzw.h"

namespace {

constexpr int32_t empty_slot = -1;
// Codes are given out up to here; the next one is a clear code, as other
// writers do, so the table never runs full.
constexpr unsigned last_code = gif_code_limit - 1;

// The top 13 bits of the product give a slot from 0 to 8191.
unsigned slot_of(uint32_t key) { return (key * 2654435761u) >> (32 - 13); }
static_assert(gif_hash_slots == 1u << 13);

} // namespace

GifLzwEncoder::GifLzwEncoder(OutputFile& out, uint8_t code_size, uint8_t* tables)
    : out_(out),
      keys_(reinterpret_cast<int32_t*>(tables)),
      codes_(reinterpret_cast<uint16_t*>(tables + 4 * gif_hash_slots)),
      clear_(1u << code_size) {
    out_.put(code_size);
    reset();
    emit(clear_);
}

void GifLzwEncoder::reset() {
    // Bytes of 0xFF make each key -1, the empty_slot value; real keys use at most 20 bits and stay
    // positive.
    std::memset(keys_, 0xFF, gif_hash_slots * sizeof *keys_);
    next_ = clear_ + 2;
    width_ = static_cast<unsigned>(std::countr_zero(clear_)) + 1;
}

void GifLzwEncoder::emit(unsigned code) {
    bits_ |= static_cast<uint32_t>(code) << bit_count_;
    bit_count_ += width_;
    while (bit_count_ >= 8) {
        block_[block_fill_++] = static_cast<uint8_t>(bits_);
        bits_ >>= 8;
        bit_count_ -= 8;
        if (block_fill_ == 255) {
            // A full block goes out with its length byte first; block_ then starts over.
            out_.put(255);
            out_.write(block_, 255);
            block_fill_ = 0;
        }
    }
    // The decoder reads the following code one bit wider once its table
    // reaches the current width's limit.
    if (code != clear_ && next_ >= 1u << width_ && width_ < 12) ++width_;
}

void GifLzwEncoder::add(const uint8_t* pixels, uint32_t count) {
    uint32_t i = 0;
    if (prefix_ < 0 && count > 0) prefix_ = pixels[i++];
    for (; i < count; ++i) {
        const uint32_t key = static_cast<uint32_t>(prefix_) << 8 | pixels[i];
        unsigned slot = slot_of(key);
        // Probing ends because the codes stop below 4096, leaving about half of the 8192 slots
        // empty.
        while (keys_[slot] != empty_slot && keys_[slot] != static_cast<int32_t>(key))
            slot = (slot + 1) & (gif_hash_slots - 1);
        if (keys_[slot] != empty_slot) {
            prefix_ = codes_[slot];
            continue;
        }
        emit(static_cast<unsigned>(prefix_));
        if (next_ >= last_code) {
            // The clear code must go out before reset, while the width is still the one the
            // decoder expects.
            emit(clear_);
            reset();
        } else {
            keys_[slot] = static_cast<int32_t>(key);
            codes_[slot] = static_cast<uint16_t>(next_++);
        }
        prefix_ = pixels[i];
    }
}

void GifLzwEncoder::finish() {
    if (prefix_ >= 0) emit(static_cast<unsigned>(prefix_));
    emit(clear_ + 1);
    if (bit_count_ > 0) {
        // emit leaves fewer than 8 bits and at most 254 bytes, so this last byte always fits.
        block_[block_fill_++] = static_cast<uint8_t>(bits_);
        bits_ = 0;
        bit_count_ = 0;
    }
    if (block_fill_ > 0) {
        out_.put(static_cast<uint8_t>(block_fill_));
        out_.write(block_, block_fill_);
    }
    out_.put(0);
}
