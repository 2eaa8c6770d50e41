// What scripts of "Edit colour" need: where its buttons lie, and a
// palette file to load.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "imageops/palette_file.h"

#include "resources/messages.h"
#include "ui/button.h"

// The row along the dialog's bottom, left to right.
constexpr int ok_button = 0, cancel_button = 1, edit_button = 2, save_button = 3, load_button = 4;

// The middle of a button of that row (message slots of Ok, Cancel, Edit,
// Save, Load).
inline Point button_centre(int which) {
    const uint16_t slots[] = {0, 1, 2, 4, 3};
    Rect r{};
    int16_t x = 72;
    for (int i = 0; i <= which; ++i) {
        button_rect(r, message(slots[i]), x, 221);
        x = static_cast<int16_t>(r.right + 8);
    }
    return {static_cast<int16_t>((r.left + r.right) / 2), static_cast<int16_t>((r.top + r.bottom) / 2)};
}

// Writes the grey ramp reversed (entry i: 255 - i in each component) as a
// palette file; returns the palette, empty when it could not be written.
inline std::vector<uint8_t> write_reversed_grey_palette(const std::string& dos_path) {
    std::vector<uint8_t> palette(768);
    for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(255 - i / 3);
    if (!write_palette_file(dos_path.c_str(), palette.data())) palette.clear();
    return palette;
}
