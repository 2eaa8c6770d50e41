#include "imageops/selection_transform.h"

#include <algorithm>

#include "abi/picture_info.h"
#include "imagemem/bitmap.h"
#include "imageops/selection_transform_work.h"
#include "screen/pointer_shapes.h"
#include "ui/message_box.h"

namespace {

// Runs `change` on each row in turn, in place, under the busy pointer.
template <typename Change>
void change_each_row(const TransformSubject& subject, Change&& change) {
    Bitmap* image = *subject.image;
    if (image == nullptr) return;
    const WorkBlock<uint8_t> row(image->width);
    if (!row.ok()) {
        error_box(PICTURE_ERROR_MEMORY);
        return;
    }
    busy_pointer();
    for (int32_t y = 0; y < image->height; ++y) {
        if (!read_row(image, y, row.data())) continue;
        change(row.data(), row.data() + image->width);
        bitmap_put_row(row.data(), y, image);
    }
    arrow_pointer();
    subject.redraw();
}

} // namespace

void invert_selection(const TransformSubject& subject) {
    change_each_row(subject, [](uint8_t* first, uint8_t* last) {
        std::transform(first, last, first, [](uint8_t b) { return static_cast<uint8_t>(~b); });
    });
}

void flip_selection_horizontal(const TransformSubject& subject) {
    change_each_row(subject, [](uint8_t* first, uint8_t* last) { std::reverse(first, last); });
}

void flip_selection_vertical(const TransformSubject& subject) {
    Bitmap* image = *subject.image;
    if (image == nullptr) return;
    bool flipped = false;
    {
        const WorkBlock<uint8_t> upper(image->width), lower(image->width);
        if (upper.ok() && lower.ok()) {
            busy_pointer();
            for (int32_t y = 0; y < image->height / 2; ++y) {
                const int32_t mirror = image->height - 1 - y;
                if (!read_row(image, y, upper.data()) || !read_row(image, mirror, lower.data())) continue;
                bitmap_put_row(upper.data(), mirror, image);
                bitmap_put_row(lower.data(), y, image);
            }
            arrow_pointer();
            flipped = true;
        }
    }
    // The blocks are free again before the box needs its own memory.
    if (!flipped) {
        error_box(PICTURE_ERROR_MEMORY);
        return;
    }
    subject.redraw();
}

void rotate_selection_180(const TransformSubject& subject) {
    Bitmap* image = *subject.image;
    if (image == nullptr) return;
    Bitmap* turned = bitmap_create(image->width, image->height, 8, 0);
    bool done = false;
    {
        const WorkBlock<uint8_t> row(image->width);
        if (turned != nullptr && row.ok()) {
            busy_pointer();
            for (int32_t y = 0; y < image->height; ++y) {
                if (!read_row(image, y, row.data())) continue;
                std::reverse(row.data(), row.data() + image->width);
                bitmap_put_row(row.data(), image->height - 1 - y, turned);
            }
            arrow_pointer();
            done = true;
        }
    }
    if (!done) {
        bitmap_release(turned);
        error_box(PICTURE_ERROR_MEMORY);
        return;
    }
    *subject.image = turned;
    bitmap_release(image);
    subject.redraw();
}
