// Matrix: the selection as a mosaic of N x N blocks of their average
// colour, one band of N rows at a time.
#include <algorithm>
#include <cstring>

#include "imageops/selection_filter.h"
#include "imageops/selection_filter_frame.h"
#include "imagemem/bitmap.h"

namespace {

// The band's column averages: each column's red, green and blue summed
// over the band's rows, then divided by n.
void average_columns(const ColourWork& work, int top, int n) {
    const int width = work.image->width;
    std::memset(work.sums, 0, 3u * static_cast<size_t>(width) * sizeof(uint16_t));
    for (int y = top; y < top + n; ++y) {
        const uint8_t* source = bitmap_get_row(y, work.image);
        if (source == nullptr) continue;
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                work.sums[3 * x + c] =
                    static_cast<uint16_t>(work.sums[3 * x + c] + work.palette[3 * source[x] + c]);
    }
    for (int i = 0; i < 3 * width; ++i) work.sums[i] = static_cast<uint16_t>(work.sums[i] / n);
}

// Each block of n columns (fewer at the right edge) takes the average of
// its columns' averages, divided by n.
void average_blocks(const ColourWork& work, int n) {
    const int width = work.image->width;
    for (int left = 0; left < width; left += n) {
        const int right = std::min(left + n, width);
        for (int c = 0; c < 3; ++c) {
            int total = 0;
            for (int x = left; x < right; ++x) total += work.sums[3 * x + c];
            for (int x = left; x < right; ++x) work.sums[3 * x + c] = static_cast<uint16_t>(total / n);
        }
    }
}

void matrix_pass(const ColourWork& work, int n) {
    const int width = work.image->width;
    const int whole_width = width / n * n;
    for (int top = 0; top + n <= work.image->height; top += n) {
        average_columns(work, top, n);
        average_blocks(work, n);
        for (int x = 0; x < width; ++x) {
            const uint16_t* sum = work.sums + 3 * x;
            work.row[x] = cube_index(static_cast<uint8_t>(sum[0]), static_cast<uint8_t>(sum[1]),
                                     static_cast<uint8_t>(sum[2]));
        }
        // The partial block at the right keeps each row's own pixels.
        for (int y = top; y < top + n; ++y) {
            const uint8_t* source = bitmap_get_row(y, work.image);
            if (source == nullptr) continue;
            std::memcpy(work.row + whole_width, source + whole_width,
                        static_cast<size_t>(width - whole_width));
            bitmap_put_row(work.row, y, work.image);
        }
    }
}

} // namespace

ImageOpStatus matrix_selection_image(const FilterSubject& subject, uint16_t n) {
    return run_colour_filter(subject, true, [n](const ColourWork& work) { matrix_pass(work, n); });
}
