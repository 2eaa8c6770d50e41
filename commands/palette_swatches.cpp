/*
 * Lays out, draws and hit-tests the colour squares of the palette editor. swatch_rect is the one
 * place that computes positions, and both drawing and hit testing go through it, so they cannot
 * drift apart. Drawing fills the square first and adds the marker last, so a redraw also wipes an
 * old marker.
 */
#include "commands/palette_swatches.h"

#include "screen/coordinate.h"
#include "imagemem/luminance.h"
#include "screen/screen_driver.h"
#include "ui/drawing.h"
#include "ui/font_glyph.h"
#include "resources/messages.h"

namespace {

constexpr int glyph = 8;
constexpr int swatch_extent = 8; // from the top-left corner to the inclusive bottom-right one
// A square takes 9 pixels and its outline one more on either side, 11 in all, which leaves one
// free pixel between neighbours.
constexpr int pitch = 12, per_row = 32;
constexpr uint16_t light_limit = 128;
constexpr uint16_t msg_both_colours = 108, msg_left_colour = 109, msg_right_colour = 110;

// The marker's message slot, or 0 for a colour without a role.
uint16_t marker_slot(const SwatchGrid& grid, uint16_t index) {
    // The shared case is tested first; otherwise a colour with both roles would be marked as left
    // alone.
    const bool is_left = *grid.left == index, is_right = *grid.right == index;
    if (is_left && is_right) return msg_both_colours;
    if (is_left) return msg_left_colour;
    if (is_right) return msg_right_colour;
    return 0;
}

void draw_marker(const SwatchGrid& grid, uint16_t index, uint16_t slot, int16_t x, int16_t y) {
    const bool light = luminance(grid.palette + 3 * index) > light_limit;
    const uint16_t set = ui_black(), clear = ui_white();
    // Four bytes holding width and height, each less one and low byte first, come before the 64
    // pixels.
    uint8_t image[4 + glyph * glyph] = {glyph - 1, 0, glyph - 1, 0};
    const uint8_t* rows = font_glyph(static_cast<unsigned char>(message(slot)[0]));
    for (int row = 0; row < glyph; ++row)
        for (int column = 0; column < glyph; ++column) {
            // The top bit of a glyph row is its leftmost pixel.
            const bool on = (rows[row] & (0x80 >> column)) != 0;
            auto pixel = static_cast<uint8_t>(on ? set : clear);
            if (!light) pixel = static_cast<uint8_t>(~pixel);
            image[4 + row * glyph + column] = pixel;
        }
    // Shifted by one, the 8 x 8 glyph covers offsets 1 to 8 and so ends on the inclusive edge of
    // the square.
    screen_driver.put_image(at(x, 1), at(y, 1), image, light ? kstv_raster_and : kstv_raster_or);
}

} // namespace

Rect swatch_rect(const SwatchGrid& grid, uint16_t index) {
    // Index 37 falls in column 5 of row 1, so it lies 16 + 60 = 76 right of the frame's left edge
    // and 40 + 12 = 52 below its top.
    const int16_t x = at(grid.frame.left, 16 + pitch * (index % per_row));
    const int16_t y = at(grid.frame.top, 40 + pitch * (index / per_row));
    return {x, y, at(x, swatch_extent), at(y, swatch_extent)};
}

int swatch_at(const SwatchGrid& grid, Point point) {
    for (uint16_t i = 0; i < grid.count; ++i)
        if (point_in_rect(point, swatch_rect(grid, i))) return i;
    return -1;
}

void draw_swatch(const SwatchGrid& grid, uint16_t index) {
    const Rect r = swatch_rect(grid, index);
    const PointerHidden hidden;
    screen_driver.fill_rect(r.left, r.top, r.right, r.bottom, index);
    screen_driver.frame_rect(at(r.left, -1), at(r.top, -1), at(r.right, 1), at(r.bottom, 1), ui_black());
    const uint16_t slot = marker_slot(grid, index);
    if (slot != 0) draw_marker(grid, index, slot, r.left, r.top);
}

void draw_swatches(const SwatchGrid& grid) {
    for (uint16_t i = 0; i < grid.count; ++i) draw_swatch(grid, i);
}
