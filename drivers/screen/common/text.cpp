#include "drivers/screen/common/framebuffer.h"

namespace {

// 256 glyphs of 8 rows, most significant bit leftmost.
const uint8_t font[256 * 8] = {
#include "data/font_cp437_8x8.inc"
};

} // namespace

void fb_draw_text(Framebuffer& fb, int x, int y, uint8_t fg, uint8_t bg, const char* text) {
    for (; *text != '\0' && x < fb.width; ++text, x += 8) {
        if (x + 8 <= 0) continue;
        const uint8_t* glyph = font + static_cast<uint8_t>(*text) * 8;
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col)
                fb_put_pixel(fb, x + col, y + row, (glyph[row] & (0x80 >> col)) != 0 ? fg : bg);
    }
}
