#include "drivers/screen/common/framebuffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

struct Span {
    int left, top, right, bottom; // inclusive; empty when left > right or top > bottom
};

Span ordered(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

Span clipped(const Framebuffer& fb, Span s) {
    return {std::max(s.left, 0), std::max(s.top, 0), std::min(s.right, fb.width - 1),
            std::min(s.bottom, fb.height - 1)};
}

bool inside(const Framebuffer& fb, int x, int y) { return x >= 0 && y >= 0 && x < fb.width && y < fb.height; }

uint8_t* at(Framebuffer& fb, int x, int y) {
    return fb.pixels + static_cast<size_t>(y) * static_cast<size_t>(fb.width) + x;
}

template <typename Op>
void for_each_in(Framebuffer& fb, Span s, Op op) {
    const Span c = clipped(fb, s);
    for (int y = c.top; y <= c.bottom; ++y) {
        uint8_t* p = at(fb, c.left, y);
        for (int x = c.left; x <= c.right; ++x) op(*p++);
    }
}

// The outline of an ordered rectangle, each pixel visited once even when
// the rectangle is one pixel wide or high.
template <typename Op>
void for_each_on_frame(Framebuffer& fb, Span s, Op op) {
    for_each_in(fb, {s.left, s.top, s.right, s.top}, op);
    if (s.bottom == s.top) return;
    for_each_in(fb, {s.left, s.bottom, s.right, s.bottom}, op);
    if (s.bottom - s.top < 2) return;
    for_each_in(fb, {s.left, s.top + 1, s.left, s.bottom - 1}, op);
    if (s.right != s.left) for_each_in(fb, {s.right, s.top + 1, s.right, s.bottom - 1}, op);
}

// Bresenham from (x1, y1) to (x2, y2), both ends included, each pixel once.
template <typename Op>
void for_each_on_line(Framebuffer& fb, int x1, int y1, int x2, int y2, Op op) {
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        if (inside(fb, x1, y1)) op(*at(fb, x1, y1));
        if (x1 == x2 && y1 == y2) return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y1 += sy;
        }
    }
}

uint16_t read_u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void write_u16(uint8_t* p, unsigned value) {
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
}

uint8_t combine(uint8_t screen, uint8_t pixel, unsigned mode) {
    switch (mode) {
    case 2:
        return static_cast<uint8_t>(screen | pixel);
    case 3:
        return static_cast<uint8_t>(screen & pixel);
    case 4:
        return static_cast<uint8_t>(~pixel);
    default:
        return pixel;
    }
}

} // namespace

bool framebuffer_create(Framebuffer& fb, int width, int height) {
    fb = Framebuffer{};
    if (width <= 0 || height <= 0) return false;
    fb.pixels =
        static_cast<uint8_t*>(std::calloc(static_cast<size_t>(width) * static_cast<size_t>(height), 1));
    if (fb.pixels == nullptr) return false;
    fb.width = width;
    fb.height = height;
    return true;
}

void framebuffer_destroy(Framebuffer& fb) {
    std::free(fb.pixels);
    fb = Framebuffer{};
}

void fb_clear(Framebuffer& fb, uint8_t colour) {
    std::memset(fb.pixels, colour, static_cast<size_t>(fb.width) * static_cast<size_t>(fb.height));
}

uint8_t fb_get_pixel(const Framebuffer& fb, int x, int y) {
    if (!inside(fb, x, y)) return 0;
    return fb.pixels[static_cast<size_t>(y) * static_cast<size_t>(fb.width) + x];
}

void fb_put_pixel(Framebuffer& fb, int x, int y, uint8_t colour) {
    if (inside(fb, x, y)) *at(fb, x, y) = colour;
}

void fb_fill_rect(Framebuffer& fb, int x1, int y1, int x2, int y2, uint8_t colour) {
    for_each_in(fb, ordered(x1, y1, x2, y2), [colour](uint8_t& p) { p = colour; });
}

void fb_frame_rect(Framebuffer& fb, int x1, int y1, int x2, int y2, uint8_t colour) {
    for_each_on_frame(fb, ordered(x1, y1, x2, y2), [colour](uint8_t& p) { p = colour; });
}

void fb_draw_line(Framebuffer& fb, int x1, int y1, int x2, int y2, uint8_t colour) {
    for_each_on_line(fb, x1, y1, x2, y2, [colour](uint8_t& p) { p = colour; });
}

void fb_invert_rect(Framebuffer& fb, int x1, int y1, int x2, int y2) {
    for_each_in(fb, ordered(x1, y1, x2, y2), [](uint8_t& p) { p = static_cast<uint8_t>(p ^ 0xFF); });
}

void fb_xor_frame(Framebuffer& fb, int x1, int y1, int x2, int y2) {
    for_each_on_frame(fb, ordered(x1, y1, x2, y2), [](uint8_t& p) { p = static_cast<uint8_t>(p ^ 0xFF); });
}

void fb_xor_line(Framebuffer& fb, int x1, int y1, int x2, int y2) {
    for_each_on_line(fb, x1, y1, x2, y2, [](uint8_t& p) { p = static_cast<uint8_t>(p ^ 0xFF); });
}

void fb_get_image(const Framebuffer& fb, int x1, int y1, int x2, int y2, uint8_t* image) {
    const Span s = ordered(x1, y1, x2, y2);
    const unsigned width = static_cast<unsigned>(s.right - s.left + 1);
    write_u16(image, width - 1);
    write_u16(image + 2, static_cast<unsigned>(s.bottom - s.top));
    uint8_t* out = image + 4;
    for (int y = s.top; y <= s.bottom; ++y, out += width) fb_get_row(fb, s.left, y, width, out);
}

void fb_put_image(Framebuffer& fb, int x, int y, const uint8_t* image, unsigned mode) {
    if (mode != 0 && mode != 2 && mode != 3 && mode != 4) return;
    const int width = read_u16(image) + 1, height = read_u16(image + 2) + 1;
    const Span c = clipped(fb, {x, y, x + width - 1, y + height - 1});
    for (int row = c.top; row <= c.bottom; ++row) {
        const uint8_t* in =
            image + 4 + static_cast<size_t>(row - y) * static_cast<size_t>(width) + (c.left - x);
        uint8_t* p = at(fb, c.left, row);
        for (int col = c.left; col <= c.right; ++col, ++p) *p = combine(*p, *in++, mode);
    }
}

void fb_put_row(Framebuffer& fb, int x, int y, unsigned count, const uint8_t* pixels) {
    if (count == 0 || y < 0 || y >= fb.height) return;
    const int last = x + static_cast<int>(count) - 1;
    const int from = std::max(x, 0), to = std::min(last, fb.width - 1);
    if (from > to) return;
    std::memcpy(at(fb, from, y), pixels + (from - x), static_cast<size_t>(to - from + 1));
}

void fb_get_row(const Framebuffer& fb, int x, int y, unsigned count, uint8_t* pixels) {
    if (count == 0) return;
    std::memset(pixels, 0, count);
    if (y < 0 || y >= fb.height) return;
    const int last = x + static_cast<int>(count) - 1;
    const int from = std::max(x, 0), to = std::min(last, fb.width - 1);
    if (from > to) return;
    std::memcpy(pixels + (from - x),
                fb.pixels + static_cast<size_t>(y) * static_cast<size_t>(fb.width) + from,
                static_cast<size_t>(to - from + 1));
}

void fb_set_palette(Framebuffer& fb, const uint8_t* rgb, unsigned count) {
    std::memcpy(fb.palette, rgb, static_cast<size_t>(std::min(count, 256u)) * 3);
}

void fb_set_palette_entry(Framebuffer& fb, unsigned index, uint8_t r, uint8_t g, uint8_t b) {
    if (index > 255) return;
    fb.palette[index * 3] = r;
    fb.palette[index * 3 + 1] = g;
    fb.palette[index * 3 + 2] = b;
}
