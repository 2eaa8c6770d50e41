#include "imageops/selection_transform_work.h"

#include <cstring>

#include "imagemem/bitmap.h"

bool read_row(Bitmap* image, int32_t y, uint8_t* row) {
    const uint8_t* source = bitmap_get_row(y, image);
    if (source == nullptr) return false;
    std::memcpy(row, source, image->width);
    return true;
}

bool place_new_selection(const TransformSubject& subject, uint32_t width, uint32_t height, Point& at) {
    const Rect& canvas = subject.canvas;
    int32_t x = subject.rect.left, y = subject.rect.top;
    // The far edges are compared unsigned, the resulting corner signed: a
    // corner moved past the window's left or top edge goes negative and is
    // refused rather than wrapped round.
    if (static_cast<uint32_t>(x) + width >= static_cast<uint32_t>(static_cast<uint16_t>(canvas.right)))
        x = canvas.right - static_cast<int32_t>(width) - 1;
    if (static_cast<uint32_t>(y) + height >= static_cast<uint32_t>(static_cast<uint16_t>(canvas.bottom)))
        y = canvas.bottom - static_cast<int32_t>(height) - 1;
    if (x <= canvas.left || y <= canvas.top) return false;
    at = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    return true;
}

ImageOpStatus install_new_selection(const TransformSubject& subject, Bitmap* image, Point at) {
    if (subject.replace(image, at)) return ImageOpStatus::done;
    bitmap_release(image);
    return ImageOpStatus::no_memory;
}
