#include "imageops/selection_scale.h"

#include <algorithm>

#include "abi/picture_info.h"
#include "imagemem/bitmap.h"
#include "imageops/selection_transform_work.h"
#include "ui/message_box.h"
#include "resources/messages.h"

namespace {

constexpr uint16_t msg_bad_value = 57;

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

void scale_selection(const TransformSubject& subject) {
    Bitmap* image = *subject.image;
    if (image == nullptr) return;
    double horizontal = 1.0, vertical = 1.0;
    if (!ask_scale_factors(horizontal, vertical)) return;
    const auto width = static_cast<uint32_t>(image->width * horizontal);
    const auto height = static_cast<uint32_t>(image->height * vertical);
    if (width == 0 || height == 0) {
        message_box(message(msg_bad_value));
        return;
    }
    // A size that is placed lies inside the canvas window, so it fits 16 bits.
    Point at{};
    if (!place_new_selection(subject, width, height, at)) {
        report_area_too_large();
        return;
    }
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
    // The work memory is free again before the box needs its own.
    if (!done) {
        bitmap_release(scaled);
        error_box(PICTURE_ERROR_MEMORY);
        return;
    }
    install_new_selection(subject, scaled, at);
}
