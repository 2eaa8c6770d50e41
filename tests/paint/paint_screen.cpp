#include "tests/paint/paint_screen.h"

#include <cstring>

int PaintScreen::count(int x1, int y1, int x2, int y2, uint8_t colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += pixel(x, y) == colour ? 1 : 0;
    return n;
}

std::vector<Point> PaintScreen::pixels_of(uint8_t colour) {
    const Framebuffer& fb = headless_framebuffer();
    std::vector<Point> found;
    for (int y = 0; y < fb.height; ++y)
        for (int x = 0; x < fb.width; ++x)
            if (pixel(x, y) == colour) found.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
    return found;
}

std::vector<uint8_t> PaintScreen::screen_copy() {
    const Framebuffer& fb = headless_framebuffer();
    return {fb.pixels, fb.pixels + static_cast<size_t>(fb.width) * fb.height};
}

bool PaintScreen::shows_text(const std::vector<uint8_t>& screen, int x, int y, const char* text, uint8_t fg,
                             uint8_t bg) {
    const int width = 8 * static_cast<int>(std::strlen(text));
    Framebuffer expected{};
    if (!framebuffer_create(expected, width, 8)) return false;
    fb_draw_text(expected, 0, 0, fg, bg, text);
    const Framebuffer& fb = headless_framebuffer();
    bool same = true;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < width; ++column)
            same = same && screen[static_cast<size_t>(y + row) * fb.width + x + column] ==
                               fb_get_pixel(expected, column, row);
    framebuffer_destroy(expected);
    return same;
}
