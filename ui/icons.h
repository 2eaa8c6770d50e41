// One-bit icons and their renderings into screen images. A one-bit icon
// is its size - 1 twice (16-bit little-endian; icons are square), then
// size rows of ceil(size / 8) bytes, the most significant bit leftmost.
#pragma once
#include <cstdint>

// Renderings: a new screen image of the icon's size (dos_alloc, freed by
// the caller with dos_free), or null when memory is short.
uint8_t* icon_plain(const uint8_t* icon);   // set black, clear white
uint8_t* icon_on_face(const uint8_t* icon); // set black, clear light grey
uint8_t* icon_raised(const uint8_t* icon);  // on a raised 3-D face
uint8_t* icon_pressed(const uint8_t* icon); // on a pressed 3-D face

// Inverts every bit of the icon's rows in place.
void invert_icon(uint8_t* icon);

// Side length in pixels.
int icon_size(const uint8_t* icon);

// Draws a rendering at (x, y) in the raster mode and frees it; beeps and
// returns false when the rendering could not be made.
bool draw_rendering(int16_t x, int16_t y, uint8_t* image, uint16_t mode);

// The built-in icons.
extern const uint8_t* const check_mark_icon;         // 10 x 10
extern const uint8_t* const pressed_check_mark_icon; // 10 x 10
extern const uint8_t* const arrow_up_icon;           // 16 x 16 scroll arrows
extern const uint8_t* const arrow_down_icon;
extern const uint8_t* const arrow_left_icon;
extern const uint8_t* const arrow_right_icon;
