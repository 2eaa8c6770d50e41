#include "paint/restore_brush.h"

#include <cstring>

#include "imagemem/bitmap.h"
#include "paint/brush_paint.h"
#include "paint/canvas_clip.h"
#include "platform/dos_memory.h"
#include "screen/pointer_shapes.h"

namespace {

// A screen image of up to 17 x 17 pixels behind its 4-byte header.
constexpr size_t image_bytes = 4 + 17 * 17;
// The pixels under the brush are cleared by AND with 0 and then take the
// picture's values by OR; the others are ANDed with all ones and ORed with
// 0, whatever the palette's white and black are.
constexpr uint8_t keep_screen = 0xFF;
constexpr uint8_t take_picture = 0x00;

void write_header(uint8_t* image, int width, int height) {
    const uint16_t size[2] = {static_cast<uint16_t>(width - 1), static_cast<uint16_t>(height - 1)};
    std::memcpy(image, size, sizeof size);
}

// Which brush pixels have a picture pixel to restore at the screen point.
class BrushImages {
public:
    BrushImages(const Brush& brush, uint8_t* mask, uint8_t* copy)
        : brush_(brush), width_(brush_width(brush)), height_(brush_height(brush)), mask_(mask), copy_(copy) {
        write_header(mask_, width_, height_);
        write_header(copy_, width_, height_);
    }

    void paint_at(Point at, Bitmap* picture, PictureOffset offset) {
        const int32_t px = at.x + offset.dx, py = at.y + offset.dy;
        uint8_t* mask = mask_ + 4;
        uint8_t* copy = copy_ + 4;
        for (int row = 0; row < height_; ++row) {
            const uint8_t* source = row_of(picture, py + row);
            for (int column = 0; column < width_; ++column) {
                const int i = row * width_ + column;
                const int32_t x = px + column;
                const bool restores =
                    source != nullptr && x >= 0 && x < picture->width && brush_pixel(brush_, column, row);
                mask[i] = restores ? take_picture : keep_screen;
                copy[i] = restores ? source[x] : take_picture;
            }
        }
        screen_driver.put_image(at.x, at.y, mask_, kstv_raster_and);
        screen_driver.put_image(at.x, at.y, copy_, kstv_raster_or);
    }

private:
    static const uint8_t* row_of(Bitmap* picture, int32_t y) {
        return y >= 0 && y < picture->height ? bitmap_get_row(y, picture) : nullptr;
    }

    const Brush& brush_;
    int width_, height_;
    uint8_t* mask_;
    uint8_t* copy_;
};

void restore_loop(const ToolPress& press, BrushImages& images, const Brush& brush, Bitmap* picture,
                  PictureOffset offset) {
    follow_drag_steps(press, brush_bounds(press.canvas, brush), [&](Point from, Point) {
        HiddenPointer hidden;
        images.paint_at(from, picture, offset);
    });
}

} // namespace

uint16_t restore_with_brush(const ToolPress& press, const Brush& brush, Bitmap* picture,
                            PictureOffset offset) {
    auto* mask = static_cast<uint8_t*>(dos_alloc(image_bytes));
    auto* copy = static_cast<uint8_t*>(dos_alloc(image_bytes));
    uint16_t result = error_no_memory;
    if (mask != nullptr && copy != nullptr) {
        BrushImages images(brush, mask, copy);
        restore_loop(press, images, brush, picture, offset);
        arrow_pointer();
        result = 0;
    }
    dos_free(copy);
    dos_free(mask);
    return result;
}
