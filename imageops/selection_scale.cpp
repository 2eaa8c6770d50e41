#include "imageops/selection_scale.h"

#include <algorithm>

#include "imagemem/bitmap.h"
#include "imageops/selection_transform_work.h"

namespace {

struct ScaledRows {
    Bitmap* image;  // the source
    Bitmap* scaled; // the destination
    const uint16_t* map;
    uint8_t* row; // the destination's width
};

void scale_rows(const ScaledRows& work, double step) {
    const int32_t last_row = work.image->height - 1;
    double b = 0.0;
    for (int32_t j = 0; j < work.scaled->height; ++j, b += step) {
        const uint8_t* source = bitmap_get_row(std::min(static_cast<int32_t>(b), last_row), work.image);
        if (source == nullptr) continue;
        for (uint16_t i = 0; i < work.scaled->width; ++i) work.row[i] = source[work.map[i]];
        bitmap_put_row(work.row, j, work.scaled);
    }
}

} // namespace

void scale_column_map(uint16_t* map, uint32_t count, double step, uint16_t source_width) {
    const auto last = static_cast<uint32_t>(source_width - 1);
    double a = 0.0;
    for (uint32_t i = 0; i < count; ++i, a += step)
        map[i] = static_cast<uint16_t>(std::min(static_cast<uint32_t>(a), last));
}

ImageOpStatus scale_selection_image(const TransformSubject& subject, double horizontal, double vertical) {
    Bitmap* image = *subject.image;
    if (image == nullptr) return ImageOpStatus::done;
    const auto width = static_cast<uint32_t>(image->width * horizontal);
    const auto height = static_cast<uint32_t>(image->height * vertical);
    if (width == 0 || height == 0) return ImageOpStatus::bad_size;
    // A size that is placed lies inside the canvas window, so it fits 16 bits.
    Point at{};
    if (!place_new_selection(subject, width, height, at)) return ImageOpStatus::no_room;
    const double step_x = 1.0 / horizontal, step_y = 1.0 / vertical;
    Bitmap* scaled = bitmap_create(static_cast<uint16_t>(width), static_cast<uint16_t>(height), 8, 0);
    bool done = false;
    {
        const WorkBlock<uint16_t> map(width);
        const WorkBlock<uint8_t> row(width);
        if (scaled != nullptr && map.ok() && row.ok()) {
            scale_column_map(map.data(), width, step_x, image->width);
            scale_rows({image, scaled, map.data(), row.data()}, step_y);
            done = true;
        }
    }
    if (!done) {
        bitmap_release(scaled);
        return ImageOpStatus::no_memory;
    }
    return install_new_selection(subject, scaled, at);
}
