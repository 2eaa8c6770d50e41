// The eight brush shapes: the same 288 bytes in memory, in a "BRSH"
// resource and in a brush file. The program's set starts as the built-in
// one; the current brush is an index into it.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int brush_size = 16; // a brush is at most 16 x 16
constexpr int brush_set_count = 8;
constexpr uint16_t brush_set_bytes = 288;

#pragma pack(push, 1)
struct Brush {
    uint16_t x_extent;            // largest column holding a set pixel (0 when none)
    uint16_t y_extent;            // largest row holding a set pixel (0 when none)
    uint8_t rows[brush_size * 2]; // per row: columns 0-7, then 8-15, MSB leftmost
};
struct BrushSet {
    Brush brushes[brush_set_count];
};
#pragma pack(pop)
static_assert(sizeof(Brush) == 36);
static_assert(sizeof(BrushSet) == brush_set_bytes);

extern const BrushSet builtin_brush_set;

// The program's set and the current brush (0 to 7).
extern BrushSet brush_set;
extern uint16_t current_brush;

// The set the program starts with: the built-in one, or the replacement
// that the resource file supplies (288 bytes; any other length is ignored).
void brush_set_start(const uint8_t* replacement, uint16_t length);

// The picture set-up: the one-pixel brush becomes current.
void brush_reset_current();

const Brush& current_brush_shape();

// Extents as drawn: a stored extent above 15 counts as 15.
int brush_width(const Brush& brush);
int brush_height(const Brush& brush);

bool brush_pixel(const Brush& brush, int column, int row);
void brush_set_pixel(Brush& brush, int column, int row, bool on);
// Recomputes both extents from the bits.
void brush_update_extents(Brush& brush);
