// The 8-bit framebuffer both screen drivers draw into, with its 256-entry
// hardware palette, and the drawing operations of the driver entries.
// Every operation clips to the framebuffer; rectangles have inclusive
// corners in any order.
#pragma once
#include <cstdint>

struct Framebuffer {
    uint8_t* pixels; // width * height, row by row
    int width;
    int height;
    uint8_t palette[256 * 3];
};

// Allocates the pixels (cleared to 0) and a black palette; false when the
// size is not positive or there is no memory.
bool framebuffer_create(Framebuffer& fb, int width, int height);
void framebuffer_destroy(Framebuffer& fb);

void fb_clear(Framebuffer& fb, uint8_t colour);
uint8_t fb_get_pixel(const Framebuffer& fb, int x, int y); // 0 outside
void fb_put_pixel(Framebuffer& fb, int x, int y, uint8_t colour);
void fb_fill_rect(Framebuffer& fb, int x1, int y1, int x2, int y2, uint8_t colour);
void fb_frame_rect(Framebuffer& fb, int x1, int y1, int x2, int y2, uint8_t colour);
void fb_draw_line(Framebuffer& fb, int x1, int y1, int x2, int y2, uint8_t colour);
// XOR with 0xFF; each pixel of the shape is touched once, so a second
// identical call restores the screen.
void fb_invert_rect(Framebuffer& fb, int x1, int y1, int x2, int y2);
void fb_xor_frame(Framebuffer& fb, int x1, int y1, int x2, int y2);
void fb_xor_line(Framebuffer& fb, int x1, int y1, int x2, int y2);

// Screen images: 16-bit width - 1, 16-bit height - 1, then the pixels.
void fb_get_image(const Framebuffer& fb, int x1, int y1, int x2, int y2, uint8_t* image);
// Modes: 0 copy, 2 OR, 3 AND, 4 inverted copy; any other mode draws nothing.
void fb_put_image(Framebuffer& fb, int x, int y, const uint8_t* image, unsigned mode);

void fb_put_row(Framebuffer& fb, int x, int y, unsigned count, const uint8_t* pixels);
// Pixels outside the framebuffer read as 0.
void fb_get_row(const Framebuffer& fb, int x, int y, unsigned count, uint8_t* pixels);

// Code page 437 text in 8 x 8 cells.
void fb_draw_text(Framebuffer& fb, int x, int y, uint8_t fg, uint8_t bg, const char* text);

void fb_set_palette(Framebuffer& fb, const uint8_t* rgb, unsigned count);
void fb_set_palette_entry(Framebuffer& fb, unsigned index, uint8_t r, uint8_t g, uint8_t b);
