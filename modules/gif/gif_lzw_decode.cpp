/*
 * Turns GIF sub-blocks back into pixels. fill empties the stack of decoded pixels first, then
 * takes a code from next_code, which gathers bits from next_byte, and spells the code's string
 * onto the stack by following prefix_ links. The bit buffer, string table and stack persist
 * between calls, so a string may run from one row into the next. finish is meant for after the
 * last pixel and moves the file past the remaining sub-blocks.
 */
#include "modules/common/module_file.h"
#include "modules/gif/gif_lzw.h"

// The caller's block is split into 16-bit prefixes, then suffixes, then the stack, so tables must
// be aligned for uint16_t. The codes below clear_ stand for themselves and keep their suffixes
// through each reset.
GifLzwDecoder::GifLzwDecoder(InputFile& file, uint8_t code_size, uint8_t* tables)
    : file_(file),
      prefix_(reinterpret_cast<uint16_t*>(tables)),
      suffix_(tables + 2 * gif_code_limit),
      stack_(tables + 3 * gif_code_limit),
      code_size_(code_size),
      clear_(1u << code_size),
      end_(clear_ + 1) {
    for (unsigned code = 0; code < clear_; ++code) suffix_[code] = static_cast<uint8_t>(code);
    reset();
}

void GifLzwDecoder::reset() {
    // The clear and end codes take two numbers, so with code size 2 new strings start at 6 and
    // codes at 3 bits.
    next_ = clear_ + 2;
    width_ = code_size_ + 1;
    previous_ = -1;
}

int GifLzwDecoder::next_byte() {
    if (block_left_ == 0) {
        if (blocks_ended_) return -1;
        const int length = file_.get();
        if (length <= 0) {
            blocks_ended_ = true;
            return -1;
        }
        block_left_ = static_cast<unsigned>(length);
    }
    --block_left_;
    return file_.get();
}

int GifLzwDecoder::next_code() {
    while (bit_count_ < width_) {
        const int byte = next_byte();
        if (byte < 0) return -1;
        // New bytes go above the bits still waiting; with fewer than 12 waiting, at most 19 are
        // held.
        bits_ |= static_cast<uint32_t>(byte) << bit_count_;
        bit_count_ += 8;
    }
    const int code = static_cast<int>(bits_ & ((1u << width_) - 1u));
    bits_ >>= width_;
    bit_count_ -= width_;
    return code;
}

bool GifLzwDecoder::fill(uint8_t* pixels, uint32_t count) {
    while (count > 0) {
        if (pending_ > 0) {
            const uint32_t take = pending_ < count ? pending_ : count;
            for (uint32_t i = 0; i < take; ++i) *pixels++ = stack_[--pending_];
            count -= take;
            continue;
        }
        if (stream_ended_) return false;
        const int read = next_code();
        if (read < 0 || static_cast<unsigned>(read) == end_) {
            stream_ended_ = true;
            return false;
        }
        const auto code = static_cast<unsigned>(read);
        if (code == clear_) {
            reset();
            continue;
        }
        if (previous_ < 0) {
            // The first code after a reset must be a single pixel, since the table holds no
            // strings yet; it adds no entry either.
            if (code > clear_) return false;
            first_ = suffix_[code];
            stack_[pending_++] = first_;
            previous_ = static_cast<int>(code);
            continue;
        }
        if (code > next_) return false;
        // The string of the code onto the stack, last pixel first; a code
        // not yet in the table is the previous string and its first pixel.
        unsigned walk = code;
        if (code == next_) {
            stack_[pending_++] = first_;
            walk = static_cast<unsigned>(previous_);
        }
        // Each prefix is a smaller code than its own entry, so the walk ends at a single pixel.
        while (walk > clear_) {
            stack_[pending_++] = suffix_[walk];
            walk = prefix_[walk];
        }
        first_ = suffix_[walk];
        stack_[pending_++] = first_;
        if (next_ < gif_code_limit) {
            prefix_[next_] = static_cast<uint16_t>(previous_);
            suffix_[next_] = first_;
            ++next_;
            // With code size 2, adding entry 7 makes next_ 8, so the next code is read with 4
            // bits. Width stops at 12.
            if (next_ == 1u << width_ && width_ < 12) ++width_;
        }
        previous_ = static_cast<int>(code);
    }
    return true;
}

bool GifLzwDecoder::finish() {
    while (!blocks_ended_) {
        if (block_left_ > 0 && !file_.skip(block_left_)) return false;
        block_left_ = 0;
        const int length = file_.get();
        if (length < 0) return false;
        if (length == 0)
            blocks_ended_ = true;
        else
            block_left_ = static_cast<unsigned>(length);
    }
    return !file_.failed();
}
