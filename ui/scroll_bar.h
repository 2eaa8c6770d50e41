// Vertical and horizontal scroll bars: two arrows, a track and a 16-pixel
// thumb. Values run from the minimum (always 0) to the maximum; the arrows
// stop one short of the maximum, and the value read back from a thumb at
// the end of the track is the maximum itself.
#pragma once
#include <cstdint>

#include "ui/controls.h"

// Compute the rectangles, place the thumb for the value and draw.
void add_vscroll(WindowRecord& window, ScrollBar& record, int16_t x, int16_t y, int16_t length,
                 int16_t minimum, int16_t maximum, int16_t value, uint16_t enabled);
void add_hscroll(WindowRecord& window, ScrollBar& record, int16_t x, int16_t y, int16_t length,
                 int16_t minimum, int16_t maximum, int16_t value, uint16_t enabled);
void draw_vscroll(const ScrollBar& record);
void draw_hscroll(const ScrollBar& record);
// Either direction.
void draw_scroll_bar(const ScrollBar& record);
// The thumb is drawn only on an enabled bar; erasing leaves the bar's frame
// whole.
void draw_thumb(const ScrollBar& record);
void erase_thumb(const ScrollBar& record);

// Adds delta to the value, limited to minimum ... maximum - 1, and places
// the thumb for it (nothing is drawn).
void set_scroll_value(ScrollBar& record, int delta);
// Sets the value from the thumb's place and draws the thumb. after_drag
// lets a thumb one pixel into the track count as touching its start.
void value_from_thumb(ScrollBar& record, bool after_drag);

// Follows a press on an enabled bar with the hit bits of the press: arrows
// repeat while held (250 ms, then every 25 ms), the track pages by 8, the
// thumb is dragged. Returns when no button is down; the caller reads the
// value.
void track_scroll_bar(ScrollBar& record, uint16_t hit_bits);

// Mouse wheel notches on an enabled bar: each steps the value as a click
// on an arrow does (negative towards the minimum). True when the value
// moved; the caller then reads it.
bool wheel_scroll_bar(ScrollBar& record, int notches);

// The scroll-bar part bit for a point inside the bar.
uint16_t scroll_bar_part(const ScrollBar& record, Point point);

// Geometry along the bar's axis.
bool is_vertical(const ScrollBar& record);
int16_t leading_edge(const ScrollBar& record, const Rect& rect);
int16_t trailing_edge(const ScrollBar& record, const Rect& rect);
void place_thumb(ScrollBar& record, int16_t leading);
