#include "drivers/printer/postscript/ps_colour_stream.h"

#include <cstdio>

namespace {

constexpr uint32_t bytes_per_line = 32;
constexpr double points_per_inch = 72.0;
constexpr double page_top = 756.0; // letter, half an inch down
constexpr double page_left = 36.0;
constexpr unsigned max_string = 65535;

constexpr uint32_t line_chars = 2 * bytes_per_line + 1;
constexpr uint32_t block_lines = 64;

// A row's samples, or white ones (0xFF) for a null row, 32 to a line; the
// lines go to the sink in blocks of 64.
void hex_line(const ByteSink& sink, const uint8_t* row, uint32_t bytes) {
    static const char digits[] = "0123456789ABCDEF";
    uint8_t block[block_lines * line_chars];
    size_t used = 0;
    for (uint32_t i = 0; i < bytes; ++i) {
        const uint8_t byte = row != nullptr ? row[i] : 0xFF;
        block[used++] = static_cast<uint8_t>(digits[byte >> 4]);
        block[used++] = static_cast<uint8_t>(digits[byte & 0x0F]);
        if ((i + 1) % bytes_per_line != 0 || i + 1 == bytes) continue;
        block[used++] = '\n';
        if (used + line_chars > sizeof block) {
            sink_bytes(sink, block, used);
            used = 0;
        }
    }
    block[used++] = '\n';
    sink_bytes(sink, block, used);
}

} // namespace

const uint16_t ps_colour_dpi[ps_colour_mode_count] = {75, 150, 300};

void ps_colour_begin(const ByteSink& sink, uint16_t width, uint16_t height, uint16_t dpi, bool rgb) {
    const double wide = width * points_per_inch / dpi;
    const double high = height * points_per_inch / dpi;
    // The string that each read fills: a row, or a third of an RGB row too
    // long for a PostScript string; either divides the image's samples.
    const unsigned row_bytes = rgb ? 3u * width : (width + 7u) / 8u;
    const unsigned read_bytes = row_bytes <= max_string ? row_bytes : width;
    char text[512];
    std::snprintf(text, sizeof text,
                  "%%!PS-Adobe-3.0\n%%%%Creator: Kestrane 256\n%%%%Pages: 1\n%%%%EndComments\n"
                  "%%%%Page: 1 1\ngsave\n%.3f %.3f translate\n%.3f %.3f scale\n"
                  "/row %u string def\n%u %u %u [%u 0 0 -%u 0 %u]\n"
                  "{currentfile row readhexstring pop} %s\n",
                  page_left, page_top - high, wide, high, read_bytes, width, height, rgb ? 8u : 1u, width,
                  height, height, rgb ? "false 3 colorimage" : "image");
    sink_text(sink, text);
}

void ps_colour_row(const ByteSink& sink, const uint8_t* row, uint32_t bytes) { hex_line(sink, row, bytes); }

void ps_colour_end(const ByteSink& sink, uint32_t missing_rows, uint32_t row_bytes) {
    for (uint32_t y = 0; y < missing_rows; ++y) hex_line(sink, nullptr, row_bytes);
    sink_text(sink, "grestore\nshowpage\n%%EOF\n");
}
