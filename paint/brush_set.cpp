#include "paint/brush_set.h"

#include <algorithm>
#include <cstring>

namespace {

// A brush from its extents and its rows as 16-bit words, first byte high.
constexpr Brush make_brush(uint16_t x_extent, uint16_t y_extent, std::initializer_list<uint16_t> words) {
    Brush brush{x_extent, y_extent, {}};
    int row = 0;
    for (const uint16_t word : words) {
        brush.rows[2 * row] = static_cast<uint8_t>(word >> 8);
        brush.rows[2 * row + 1] = static_cast<uint8_t>(word & 0xFF);
        ++row;
    }
    return brush;
}

} // namespace

const BrushSet builtin_brush_set = {{
    make_brush(0, 0, {0x8000}),
    make_brush(2, 2, {0xE000, 0xE000, 0xE000}),
    make_brush(8, 7, {0xC000, 0x6000, 0x3000, 0x1800, 0x0C00, 0x0600, 0x0300, 0x0180}),
    make_brush(0, 8, {0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000}),
    make_brush(7, 0, {0xFF00}),
    make_brush(
        11, 11,
        {0x0600, 0x1F80, 0x3FC0, 0x7FE0, 0x7FE0, 0xFFF0, 0xFFF0, 0x7FE0, 0x7FE0, 0x3FC0, 0x1F80, 0x0600}),
    make_brush(10, 10,
               {0x0400, 0x0E00, 0x1F00, 0x3F80, 0x7FC0, 0xFFE0, 0x7FC0, 0x3F80, 0x1F00, 0x0E00, 0x0400}),
    make_brush(10, 10,
               {0x2000, 0x7000, 0xF800, 0x7C00, 0x3E00, 0x1F00, 0x0F80, 0x07C0, 0x03E0, 0x01C0, 0x0080}),
}};

BrushSet brush_set = builtin_brush_set;
uint16_t current_brush = 0;

void brush_set_start(const uint8_t* replacement, uint16_t length) {
    brush_set = builtin_brush_set;
    if (replacement != nullptr && length == brush_set_bytes)
        std::memcpy(&brush_set, replacement, brush_set_bytes);
}

void brush_reset_current() { current_brush = 0; }

const Brush& current_brush_shape() { return brush_set.brushes[current_brush % brush_set_count]; }

int brush_width(const Brush& brush) { return std::min<int>(brush.x_extent, brush_size - 1) + 1; }
int brush_height(const Brush& brush) { return std::min<int>(brush.y_extent, brush_size - 1) + 1; }

bool brush_pixel(const Brush& brush, int column, int row) {
    const uint8_t byte = brush.rows[2 * row + column / 8];
    return (byte & (0x80 >> (column % 8))) != 0;
}

void brush_set_pixel(Brush& brush, int column, int row, bool on) {
    uint8_t& byte = brush.rows[2 * row + column / 8];
    const auto bit = static_cast<uint8_t>(0x80 >> (column % 8));
    byte = static_cast<uint8_t>(on ? byte | bit : byte & ~bit);
}

void brush_update_extents(Brush& brush) {
    uint16_t x_extent = 0, y_extent = 0;
    for (int row = 0; row < brush_size; ++row)
        for (int column = 0; column < brush_size; ++column)
            if (brush_pixel(brush, column, row)) {
                x_extent = std::max<uint16_t>(x_extent, static_cast<uint16_t>(column));
                y_extent = static_cast<uint16_t>(row);
            }
    brush.x_extent = x_extent;
    brush.y_extent = y_extent;
}
