// Rotate 90 and Rotate 270: the new image is built one destination row
// at a time for every source row, so that two row buffers suffice however
// large the selection is.
#include <cstring>

#include "imagemem/bitmap.h"
#include "imageops/selection_transform.h"
#include "imageops/selection_transform_work.h"

namespace {

enum class Turn : uint8_t { anticlockwise, clockwise };

struct TurnRows {
    Bitmap* image;   // W x H
    Bitmap* turned;  // H x W
    uint8_t* source; // W bytes
    uint8_t* target; // H bytes
};

void turn_rows(const TurnRows& work, Turn turn) {
    const int32_t width = work.image->width, height = work.image->height;
    std::memset(work.target, 0, static_cast<size_t>(height));
    for (int32_t c = 0; c < width; ++c) bitmap_put_row(work.target, c, work.turned);
    for (int32_t r = 0; r < height; ++r) {
        if (!read_row(work.image, r, work.source)) continue;
        for (int32_t c = 0; c < width; ++c) {
            if (!read_row(work.turned, c, work.target)) continue;
            if (turn == Turn::anticlockwise)
                work.target[r] = work.source[width - 1 - c];
            else
                work.target[height - 1 - r] = work.source[c];
            bitmap_put_row(work.target, c, work.turned);
        }
    }
}

ImageOpStatus quarter_turn(const TransformSubject& subject, Turn turn) {
    Bitmap* image = *subject.image;
    if (image == nullptr) return ImageOpStatus::done;
    ImageOpStatus status = ImageOpStatus::done;
    Bitmap* turned = bitmap_create(image->height, image->width, 8, 0);
    Point at{};
    {
        const WorkBlock<uint8_t> source(image->width), target(image->height);
        if (turned == nullptr || !source.ok() || !target.ok()) {
            status = ImageOpStatus::no_memory;
        } else if (!place_new_selection(subject, image->height, image->width, at)) {
            status = ImageOpStatus::no_room;
        } else {
            subject.signs->busy();
            turn_rows({image, turned, source.data(), target.data()}, turn);
            subject.signs->idle();
        }
    }
    if (status != ImageOpStatus::done) {
        bitmap_release(turned);
        return status;
    }
    return install_new_selection(subject, turned, at);
}

} // namespace

ImageOpStatus rotate_selection_image_90(const TransformSubject& subject) {
    return quarter_turn(subject, Turn::anticlockwise);
}
ImageOpStatus rotate_selection_image_270(const TransformSubject& subject) {
    return quarter_turn(subject, Turn::clockwise);
}
