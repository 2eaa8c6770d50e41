// PostScript: the "PSHD" header formatted with the picture's sizes, then
// the rows as hexadecimal image data, 32 values to a line: 1-bit pictures
// as their packed rows (a set bit white), deeper ones as 8-bit grey levels.
#include <cstdio>

#include "print/header_format.h"
#include "print/print_stream.h"
#include "print/printer_port.h"

namespace {

constexpr unsigned values_per_line = 32;
constexpr uint32_t interrupt_pause_ms = 1000;
constexpr uint8_t postscript_interrupt = 3;

void send_hex(uint8_t value, unsigned& count) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02X", value); // two upper-case digits
    send_text(digits);
    if (++count % values_per_line == 0) send_text("\r\n");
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
    unsigned count = 0;
    if (job.depth == 1) {
        const uint16_t bytes = packed_row_bytes(job.width);
        if (row != nullptr) pack_row(row, job.width, job.packed);
        for (uint16_t i = 0; i < bytes; ++i) send_hex(row != nullptr ? job.packed[i] : 0xFF, count);
    } else {
        for (uint16_t x = 0; x < job.width; ++x)
            send_hex(row != nullptr ? job.levels.of[row[x]] : 0xFF, count);
    }
    send_text("\r\n");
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
