#include "paint/selection_images.h"

#include <algorithm>
#include <cstring>

#include "imagemem/bitmap.h"
#include "paint/canvas_clip.h"

namespace {

// Row pointers of image memory may lie in a shared page frame, so a row
// is copied out before anything else touches image memory.
bool read_row(Bitmap* image, int y, std::vector<uint8_t>& row) {
    const uint8_t* source = bitmap_get_row(y, image);
    if (source == nullptr) return false;
    std::memcpy(row.data(), source, image->width);
    return true;
}

template <typename Keep>
void draw_rows(Point at, Bitmap* image, DrawMode mode, Keep&& keep) {
    std::vector<uint8_t> pixels(image->width), screen(image->width);
    const HiddenPointer hidden;
    for (int y = 0; y < image->height; ++y) {
        if (!read_row(image, y, pixels)) continue;
        const auto sy = static_cast<int16_t>(at.y + y);
        screen_driver.get_row(at.x, sy, image->width, screen.data());
        for (int x = 0; x < image->width; ++x) {
            if (!keep(x, y)) continue;
            screen[static_cast<size_t>(x)] =
                mode == DrawMode::and_
                    ? static_cast<uint8_t>(screen[static_cast<size_t>(x)] & pixels[static_cast<size_t>(x)])
                    : pixels[static_cast<size_t>(x)];
        }
        screen_driver.put_row(at.x, sy, image->width, screen.data());
    }
}

template <typename Change>
void change_rows(Bitmap* image, Change&& change) {
    std::vector<uint8_t> row(image->width);
    for (int y = 0; y < image->height; ++y) {
        if (!read_row(image, y, row)) continue;
        for (int x = 0; x < image->width; ++x) change(x, y, row[static_cast<size_t>(x)]);
        bitmap_put_row(row.data(), y, image);
    }
}

} // namespace

void draw_image(Point at, Bitmap* image, DrawMode mode) {
    draw_rows(at, image, mode, [](int, int) { return true; });
}

void draw_masked(Point at, Bitmap* image, DrawMode mode, const SelectionMask& mask) {
    draw_rows(at, image, mode,
              [&mask](int x, int y) { return x < mask.width && y < mask.height && !mask.outside(x, y); });
}

void grab_image(const Rect& rect, Bitmap* image) {
    const auto width = static_cast<uint16_t>(std::min<int>(rect.right - rect.left + 1, image->width));
    std::vector<uint8_t> row(image->width);
    const HiddenPointer hidden;
    for (int y = 0; y < image->height && rect.top + y <= rect.bottom; ++y) {
        screen_driver.get_row(rect.left, static_cast<int16_t>(rect.top + y), width, row.data());
        bitmap_put_row(row.data(), y, image);
    }
}

void copy_image(Bitmap* destination, Bitmap* source) {
    std::vector<uint8_t> row(std::max(destination->width, source->width));
    const int height = std::min(destination->height, source->height);
    for (int y = 0; y < height; ++y)
        if (read_row(source, y, row)) bitmap_put_row(row.data(), y, destination);
}

void fill_image(Bitmap* image, uint8_t colour) {
    change_rows(image, [colour](int, int, uint8_t& pixel) { pixel = colour; });
}

void fill_image_masked(Bitmap* image, uint8_t colour, const SelectionMask& mask) {
    change_rows(image, [colour, &mask](int x, int y, uint8_t& pixel) {
        if (x < mask.width && y < mask.height && !mask.outside(x, y)) pixel = colour;
    });
}
