#include "tests/paint/paint_screen.h"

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
            if (pixel(x, y) == colour)
                found.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
    return found;
}

std::vector<uint8_t> PaintScreen::screen_copy() {
    const Framebuffer& fb = headless_framebuffer();
    return {fb.pixels, fb.pixels + static_cast<size_t>(fb.width) * fb.height};
}
