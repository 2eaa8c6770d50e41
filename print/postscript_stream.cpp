// PostScript: the "PSHD" header formatted with the picture's sizes, then
// the rows as hexadecimal image data, 32 values to a line: 1-bit pictures
// as their packed rows (a set bit white), deeper ones as 8-bit grey levels.
#include <array>

#include "print/header_format.h"
#include "print/print_stream.h"
#include "print/printer_port.h"

namespace {

constexpr unsigned values_per_line = 32;
constexpr unsigned line_chars = 2 * values_per_line + 2;
constexpr unsigned block_lines = 64;
constexpr uint32_t interrupt_pause_ms = 1000;
constexpr uint8_t postscript_interrupt = 3;

// The two upper-case hexadecimal digits of every byte value.
constexpr std::array<char, 512> hex_pairs = [] {
    std::array<char, 512> pairs{};
    const char digits[] = "0123456789ABCDEF";
    for (unsigned v = 0; v < 256; ++v) {
        pairs[2 * v] = digits[v >> 4];
        pairs[2 * v + 1] = digits[v & 0x0F];
    }
    return pairs;
}();

void put_line_end(char* text, size_t& used) {
    text[used++] = '\r';
    text[used++] = '\n';
}

// One row of `count` values (value(i) for each), 32 to a line, each line and
// the row ending "\r\n"; the lines go to the port in blocks of 64.
template <typename Value>
void send_hex_row(uint16_t count, Value value) {
    char block[block_lines * line_chars];
    size_t used = 0;
    for (uint16_t i = 0; i < count; ++i) {
        const char* pair = &hex_pairs[2 * static_cast<unsigned>(value(i))];
        block[used++] = pair[0];
        block[used++] = pair[1];
        if ((i + 1) % values_per_line != 0) continue;
        put_line_end(block, used);
        if (used + line_chars > sizeof block) {
            send_block(reinterpret_cast<const uint8_t*>(block), used);
            used = 0;
        }
    }
    put_line_end(block, used);
    send_block(reinterpret_cast<const uint8_t*>(block), used);
}

} // namespace

bool postscript_start(PrintJob& job) {
    const double divisor = postscript_divisor(job.type);
    const bool one_bit = job.depth == 1;
    const int16_t bytes = static_cast<int16_t>(packed_row_bytes(job.width));
    const int16_t width = static_cast<int16_t>(job.width);
    const HeaderValue values[] = {
        {HeaderValue::integer, one_bit ? bytes : int16_t{0}, 0, nullptr},
        {HeaderValue::integer, one_bit ? bytes : width, 0, nullptr},
        {HeaderValue::integer, static_cast<int16_t>(job.height), 0, nullptr},
        {HeaderValue::real, 0, job.width / divisor, nullptr},
        {HeaderValue::real, 0, job.height / divisor, nullptr},
        {HeaderValue::text, 0, 0, ""},
    };
    if (!format_header(job.header_text, values, sizeof values / sizeof values[0], job.header,
                       print_header_size))
        return false;
    send_text(job.header);
    return true;
}

void postscript_row(PrintJob& job, const uint8_t* row) {
    if (row == nullptr) {
        const uint16_t count = job.depth == 1 ? packed_row_bytes(job.width) : job.width;
        send_hex_row(count, [](uint16_t) { return uint8_t{0xFF}; });
    } else if (job.depth == 1) {
        pack_row(row, job.width, job.packed);
        send_hex_row(packed_row_bytes(job.width), [&](uint16_t i) { return job.packed[i]; });
    } else {
        send_hex_row(job.width, [&](uint16_t x) { return job.levels.of[row[x]]; });
    }
}

void postscript_finish(const PrintJob& job) {
    send_number("/#copies %d def\r\n", job.copies);
    send_text("showpage\r\n");
    send_text("/#copies 1 def\r\n");
}

void postscript_abort() {
    print_pause(interrupt_pause_ms);
    send_byte(postscript_interrupt);
    print_pause(interrupt_pause_ms);
    send_byte(postscript_interrupt);
    print_pause(interrupt_pause_ms);
}
