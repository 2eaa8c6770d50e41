// The palette of a picture being opened or created: ordering by brightness
// with the table that remaps the file's pixel values, and the completion
// of the last four entries for pictures of fewer than 256 colours.
#pragma once
#include <cstdint>

constexpr uint16_t palette_entries = 256;

// count = 2^depth. Without `sort`, remap[i] = i. With it, the first count
// entries of the palette are bubble-sorted by ascending brightness (stable:
// only a strictly darker later entry moves up) and remap[i] becomes the
// nearest sorted entry to the original entry i. Entries from count on map
// to themselves. False when the working copy cannot be allocated.
bool sort_picture_palette(uint8_t* palette, uint16_t count, bool sort, uint8_t* remap);

// Below 256 colours, entries 252 to 255 become dark grey, grey, light grey
// and white.
void complete_palette(uint8_t* palette, uint16_t count);
