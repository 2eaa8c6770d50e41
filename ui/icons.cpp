#include "ui/icons.h"

#include <cstddef>

#include "platform/dos_memory.h"
#include "screen/events.h"
#include "ui/drawing.h"

namespace {

uint16_t header_word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

int row_bytes(int size) { return (size + 7) / 8; }

bool bit_set(const uint8_t* icon, int row, int column) {
    const uint8_t* bits = icon + 4 + row * row_bytes(icon_size(icon));
    return (bits[column / 8] & screen_driver.table->bit_masks[column % 8]) != 0;
}

// Colour of a clear pixel on a 3-D face: the two far corners, the outer
// two-pixel bands of the lit edges, the inner bands of the shaded edges.
struct Face {
    uint16_t set, corner, lit, shaded, middle;
};

uint16_t face_pixel(const Face& face, int s, int i, int j) {
    if ((i == s && j == 1) || (i == 1 && j == s)) return face.corner;
    if (i < 2 || j < 2) return face.lit;
    if (i > s - 2 || j > s - 2) return face.shaded;
    return face.middle;
}

template <typename Colour>
uint8_t* render(const uint8_t* icon, Colour colour) {
    const int n = icon_size(icon);
    auto* image = static_cast<uint8_t*>(dos_alloc(4 + size_t(n) * size_t(n)));
    if (image == nullptr) return nullptr;
    for (int k = 0; k < 4; ++k) image[k] = icon[k];
    uint8_t* out = image + 4;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) *out++ = static_cast<uint8_t>(colour(bit_set(icon, i, j), i, j));
    return image;
}

uint8_t* render_face(const uint8_t* icon, const Face& face) {
    const int s = icon_size(icon) - 1;
    return render(icon, [&](bool set, int i, int j) { return set ? face.set : face_pixel(face, s, i, j); });
}

uint8_t* render_two(const uint8_t* icon, uint16_t set_colour, uint16_t clear_colour) {
    return render(icon, [&](bool set, int, int) { return set ? set_colour : clear_colour; });
}

} // namespace

int icon_size(const uint8_t* icon) { return header_word(icon) + 1; }

uint8_t* icon_plain(const uint8_t* icon) { return render_two(icon, ui_black(), ui_white()); }

uint8_t* icon_on_face(const uint8_t* icon) { return render_two(icon, ui_black(), ui_light_grey()); }

uint8_t* icon_raised(const uint8_t* icon) {
    return render_face(icon, {ui_black(), ui_grey(), ui_white(), ui_grey(), ui_light_grey()});
}

uint8_t* icon_pressed(const uint8_t* icon) {
    return render_face(icon, {ui_grey(), ui_white(), ui_dark_grey(), ui_white(), ui_light_grey()});
}

void invert_icon(uint8_t* icon) {
    const int n = icon_size(icon);
    uint8_t* bits = icon + 4;
    for (int k = 0; k < n * row_bytes(n); ++k) bits[k] = static_cast<uint8_t>(~bits[k]);
}

bool draw_rendering(int16_t x, int16_t y, uint8_t* image, uint16_t mode) {
    if (image == nullptr) {
        beep();
        return false;
    }
    {
        const PointerHidden hidden;
        screen_driver.put_image(x, y, image, mode);
    }
    dos_free(image);
    return true;
}
