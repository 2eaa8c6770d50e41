/*
 * Decodes and encodes PackBits data. PackBitsReader::fill serves bytes from the current run and
 * asks next_run for another when left_ reaches 0; next_run takes its control bytes through
 * next_byte, which stops at end_. Because left_, repeat_ and value_ outlive a call, one run can
 * feed several fill calls. packbits_encode keeps no state between calls: it scans for repeats and
 * writes the bytes between them as literals.
 */
#include "modules/common/packbits.h"

#include <cstring>

#include "modules/common/module_file.h"

namespace {

constexpr uint32_t longest_run = 128;
// Runs shorter than this stay in a literal: a run of two costs as much as
// two literal bytes and would split the literal around it.
constexpr uint32_t shortest_repeat = 3;

// count must be at least 1, because the first byte counts as a run of one without being checked.
uint32_t repeat_length(const uint8_t* bytes, uint32_t count) {
    uint32_t run = 1;
    while (run < count && run < longest_run && bytes[run] == bytes[0]) ++run;
    return run;
}

} // namespace

int PackBitsReader::next_byte() {
    if (file_.position() >= end_) return -1;
    return file_.get();
}

bool PackBitsReader::next_run() {
    if (!packed_) { // stored bytes: one literal to the end
        if (file_.position() >= end_) return false;
        repeat_ = false;
        left_ = end_ - file_.position();
        return true;
    }
    const int code = next_byte();
    if (code < 0) return false;
    if (code < 128) {
        repeat_ = false;
        left_ = static_cast<uint32_t>(code) + 1;
        return true;
    }
    left_ = 0;
    // left_ is already 0 here, so fill simply comes back for the next control byte.
    if (code == 128) return true;
    const int value = next_byte();
    if (value < 0) return false;
    repeat_ = true;
    value_ = static_cast<uint8_t>(value);
    // The byte is a negative count seen as unsigned: 254 stands for -2 and gives 257 - 254 = 3
    // repeats.
    left_ = 257u - static_cast<uint32_t>(code);
    return true;
}

bool PackBitsReader::fill(uint8_t* out, uint32_t count) {
    while (count > 0) {
        if (left_ == 0) {
            if (!next_run()) return false;
            continue;
        }
        const uint32_t take = left_ < count ? left_ : count;
        if (repeat_) {
            std::memset(out, value_, take);
        } else {
            // A literal that claims more bytes than remain before end_ fails here, before the
            // read.
            if (end_ - file_.position() < take || !file_.read(out, take)) return false;
        }
        out += take;
        left_ -= take;
        count -= take;
    }
    return true;
}

uint32_t packbits_encode(const uint8_t* bytes, uint32_t count, uint8_t* encoded) {
    uint8_t* out = encoded;
    uint32_t i = 0, literal_start = 0;
    auto flush_literal = [&](uint32_t end) {
        while (literal_start < end) {
            const uint32_t length = end - literal_start < longest_run ? end - literal_start : longest_run;
            *out++ = static_cast<uint8_t>(length - 1);
            std::memcpy(out, bytes + literal_start, length);
            out += length;
            literal_start += length;
        }
    };
    while (i < count) {
        const uint32_t run = repeat_length(bytes + i, count - i);
        // Short runs only move i on. For A B B C C C the scan reaches i = 3, flush_literal writes
        // 2 A B B, and the repeat follows as 254 C.
        if (run < shortest_repeat) {
            i += run;
            continue;
        }
        flush_literal(i);
        *out++ = static_cast<uint8_t>(257u - run);
        *out++ = bytes[i];
        i += run;
        literal_start = i;
    }
    flush_literal(count);
    return static_cast<uint32_t>(out - encoded);
}
