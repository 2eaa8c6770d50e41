#include "paint/gradient_rect.h"

#include <cstring>

#include "imagemem/bitmap.h"
#include "paint/canvas_clip.h"
#include "paint/thick_line.h"
#include "platform/dos_memory.h"
#include "screen/pointer_shapes.h"

namespace {

// Draws the image row by row as one-row screen images.
bool draw_image(Bitmap* image, Point at, uint16_t mode) {
    auto* row = static_cast<uint8_t*>(dos_alloc(4u + image->width));
    if (row == nullptr) return false;
    const uint16_t size[2] = {static_cast<uint16_t>(image->width - 1), 0};
    std::memcpy(row, size, sizeof size);
    HiddenPointer hidden;
    for (int y = 0; y < image->height; ++y) {
        const uint8_t* pixels = bitmap_get_row(y, image);
        if (pixels == nullptr) continue;
        std::memcpy(row + 4, pixels, image->width);
        screen_driver.put_image(at.x, static_cast<int16_t>(at.y + y), row, mode);
    }
    dos_free(row);
    return true;
}

uint16_t fill_with_gradient(const Rect& corners, const GradientSettings& settings,
                            const DrawingColours& colours, bool and_with_screen) {
    busy_pointer();
    Bitmap* image = make_gradient(static_cast<uint16_t>(corners.right - corners.left),
                                  static_cast<uint16_t>(corners.bottom - corners.top), settings, colours.left,
                                  colours.right);
    bool drawn = false;
    if (image != nullptr)
        drawn = draw_image(image, {corners.left, corners.top},
                           and_with_screen ? kstv_raster_and : kstv_raster_copy);
    bitmap_release(image);
    arrow_pointer();
    return drawn ? 0 : error_no_memory;
}

} // namespace

uint16_t draw_gradient_rect(const Rect& canvas, const Rect& corners, const GradientSettings& settings,
                            const DrawingColours& colours, uint16_t buttons, uint16_t line_width,
                            bool and_with_screen) {
    uint16_t result = 0;
    if (corners.left != corners.right && corners.top != corners.bottom)
        result = fill_with_gradient(corners, settings, colours, and_with_screen);
    if (line_width != 0)
        thick_frame(canvas, corners.left, corners.top, corners.right, corners.bottom,
                    pressed_colour(colours, buttons), line_width);
    return result;
}
