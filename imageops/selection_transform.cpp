#include "imageops/selection_transform.h"

#include <algorithm>

#include "imagemem/bitmap.h"
#include "imageops/selection_transform_work.h"

namespace {

// Runs `change` on each row in turn, in place, shown as busy.
template <typename Change>
ImageOpStatus change_each_row(const TransformSubject& subject, Change&& change) {
    Bitmap* image = *subject.image;
    if (image == nullptr) return ImageOpStatus::done;
    {
        const WorkBlock<uint8_t> row(image->width);
        if (!row.ok()) return ImageOpStatus::no_memory;
        subject.signs->busy();
        for (int32_t y = 0; y < image->height; ++y) {
            if (!read_row(image, y, row.data())) continue;
            change(row.data(), row.data() + image->width);
            bitmap_put_row(row.data(), y, image);
        }
        subject.signs->idle();
    }
    subject.redraw();
    return ImageOpStatus::done;
}

} // namespace

ImageOpStatus invert_selection_image(const TransformSubject& subject) {
    return change_each_row(subject, [](uint8_t* first, uint8_t* last) {
        std::transform(first, last, first, [](uint8_t b) { return static_cast<uint8_t>(~b); });
    });
}

ImageOpStatus flip_selection_image_horizontal(const TransformSubject& subject) {
    return change_each_row(subject, [](uint8_t* first, uint8_t* last) { std::reverse(first, last); });
}

ImageOpStatus flip_selection_image_vertical(const TransformSubject& subject) {
    Bitmap* image = *subject.image;
    if (image == nullptr) return ImageOpStatus::done;
    {
        const WorkBlock<uint8_t> upper(image->width), lower(image->width);
        if (!upper.ok() || !lower.ok()) return ImageOpStatus::no_memory;
        subject.signs->busy();
        for (int32_t y = 0; y < image->height / 2; ++y) {
            const int32_t mirror = image->height - 1 - y;
            if (!read_row(image, y, upper.data()) || !read_row(image, mirror, lower.data())) continue;
            bitmap_put_row(upper.data(), mirror, image);
            bitmap_put_row(lower.data(), y, image);
        }
        subject.signs->idle();
    }
    subject.redraw();
    return ImageOpStatus::done;
}

ImageOpStatus rotate_selection_image_180(const TransformSubject& subject) {
    Bitmap* image = *subject.image;
    if (image == nullptr) return ImageOpStatus::done;
    Bitmap* turned = bitmap_create(image->width, image->height, 8, 0);
    {
        const WorkBlock<uint8_t> row(image->width);
        if (turned == nullptr || !row.ok()) {
            bitmap_release(turned);
            return ImageOpStatus::no_memory;
        }
        subject.signs->busy();
        for (int32_t y = 0; y < image->height; ++y) {
            if (!read_row(image, y, row.data())) continue;
            std::reverse(row.data(), row.data() + image->width);
            bitmap_put_row(row.data(), image->height - 1 - y, turned);
        }
        subject.signs->idle();
    }
    *subject.image = turned;
    bitmap_release(image);
    subject.redraw();
    return ImageOpStatus::done;
}
