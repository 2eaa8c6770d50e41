#include "drivers/screen/common/view.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The part of one view row that lies on both the screen and the picture.
struct RowSpan {
    int screen_x;   // first screen column
    int32_t column; // its picture column
    int count;      // pixels; 0 when none
};

struct Overlap {
    int top, bottom; // screen rows, inclusive
    RowSpan span;
};

Overlap overlap(const Framebuffer& fb, ViewRect v, const Bitmap& picture, int32_t top_row,
                int32_t left_column) {
    const int left = std::min(v.x1, v.x2), right = std::max(v.x1, v.x2);
    const int top = std::min(v.y1, v.y2), bottom = std::max(v.y1, v.y2);
    // Screen columns whose picture column is inside the picture.
    const int64_t first_x = std::max<int64_t>({left, 0, int64_t{left} - left_column});
    const int64_t last_x =
        std::min<int64_t>({right, fb.width - 1, int64_t{left} - left_column + picture.width - 1});
    const int64_t first_y = std::max<int64_t>({top, 0, int64_t{top} - top_row});
    const int64_t last_y =
        std::min<int64_t>({bottom, fb.height - 1, int64_t{top} - top_row + picture.height - 1});
    Overlap o{static_cast<int>(first_y), static_cast<int>(last_y), {0, 0, 0}};
    if (first_x > last_x || first_y > last_y) {
        o.bottom = o.top - 1;
        return o;
    }
    o.span = {static_cast<int>(first_x), static_cast<int32_t>(left_column + (first_x - left)),
              static_cast<int>(last_x - first_x + 1)};
    o.top = static_cast<int>(first_y);
    o.bottom = static_cast<int>(last_y);
    return o;
}

int32_t picture_row(ViewRect v, int32_t top_row, int y) { return top_row + (y - std::min(v.y1, v.y2)); }

uint8_t* screen_row(const Framebuffer& fb, int x, int y) {
    return fb.pixels + static_cast<size_t>(y) * static_cast<size_t>(fb.width) + x;
}

} // namespace

void fb_store_view(const Framebuffer& fb, ViewRect view, Bitmap* picture, int32_t top_row,
                   int32_t left_column, const MemoryBackEnd* back_end) {
    if (picture == nullptr || back_end == nullptr || picture->width == 0) return;
    const Overlap o = overlap(fb, view, *picture, top_row, left_column);
    if (o.top > o.bottom) return;
    // The back end may hand out its own row storage; the row is rebuilt in
    // a buffer of ours so source and destination never overlap.
    auto* row = static_cast<uint8_t*>(std::malloc(picture->width));
    if (row == nullptr) return;
    for (int y = o.top; y <= o.bottom; ++y) {
        const int32_t py = picture_row(view, top_row, y);
        const uint8_t* old = back_end->read_row(py, picture);
        if (old == nullptr) continue;
        std::memcpy(row, old, picture->width);
        std::memcpy(row + o.span.column, screen_row(fb, o.span.screen_x, y),
                    static_cast<size_t>(o.span.count));
        back_end->write_row(row, py, picture);
    }
    std::free(row);
}

void fb_show_view(Framebuffer& fb, ViewRect view, Bitmap* picture, int32_t top_row, int32_t left_column,
                  const MemoryBackEnd* back_end) {
    if (picture == nullptr || back_end == nullptr) return;
    const Overlap o = overlap(fb, view, *picture, top_row, left_column);
    for (int y = o.top; y <= o.bottom; ++y) {
        const uint8_t* source = back_end->read_row(picture_row(view, top_row, y), picture);
        if (source == nullptr) continue;
        std::memcpy(screen_row(fb, o.span.screen_x, y), source + o.span.column,
                    static_cast<size_t>(o.span.count));
    }
}
