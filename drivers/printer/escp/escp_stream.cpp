#include "drivers/printer/escp/escp_stream.h"

#include <cstring>

namespace {

constexpr uint8_t esc = 0x1B;

// Whether pixel x of row `line` of the band is a dot (a clear bit).
bool dot(const uint8_t* band, uint16_t bytes_per_row, uint16_t line, uint16_t x) {
    return (band[line * bytes_per_row + x / 8] & (0x80u >> (x % 8))) == 0;
}

// The column's three bytes: pins 0 to 23 from the top, bit 7 first.
void column_bytes(const uint8_t* band, uint16_t bytes_per_row, uint16_t x, uint8_t out[3]) {
    for (uint16_t k = 0; k < 3; ++k) {
        uint8_t byte = 0;
        for (uint16_t pin = 0; pin < 8; ++pin)
            if (dot(band, bytes_per_row, static_cast<uint16_t>(8 * k + pin), x))
                byte = static_cast<uint8_t>(byte | (0x80u >> pin));
        out[k] = byte;
    }
}

bool blank_column(const uint8_t* band, uint16_t bytes_per_row, uint16_t x) {
    uint8_t bytes[3];
    column_bytes(band, bytes_per_row, x, bytes);
    return (bytes[0] | bytes[1] | bytes[2]) == 0;
}

} // namespace

const EscpMode escp_modes[escp_mode_count] = {
    {39, 1440}, // 180 x 180
    {40, 2880}, // 360 x 180
    {33, 960},  // 120 x 180
    {32, 480},  // 60 x 180
};

void escp_begin(const ByteSink& sink) {
    const uint8_t start[] = {esc, '@', esc, '3', escp_band_lines};
    sink_bytes(sink, start, sizeof start);
}

void escp_band(const ByteSink& sink, const EscpMode& mode, const uint8_t* band, uint16_t width,
               uint16_t bytes_per_row) {
    uint16_t columns = width < mode.max_columns ? width : mode.max_columns;
    if (columns > escp_widest_line) columns = escp_widest_line;
    while (columns > 0 && blank_column(band, bytes_per_row, static_cast<uint16_t>(columns - 1))) --columns;
    if (columns > 0) {
        // The whole line goes to the sink as one block.
        uint8_t line[5 + 3 * escp_widest_line];
        const uint8_t command[] = {esc, '*', mode.density, static_cast<uint8_t>(columns & 0xFF),
                                   static_cast<uint8_t>(columns >> 8)};
        std::memcpy(line, command, sizeof command);
        for (uint16_t x = 0; x < columns; ++x) column_bytes(band, bytes_per_row, x, line + 5 + 3 * x);
        sink_bytes(sink, line, 5 + 3u * columns);
    }
    sink_text(sink, "\r\n");
}

void escp_end(const ByteSink& sink) {
    const uint8_t end[] = {0x0C, esc, '@'};
    sink_bytes(sink, end, sizeof end);
}
