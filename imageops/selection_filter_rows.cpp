// Sharpen and Soften: one pass along each row, the component rule chosen
// by the command.
#include "imageops/selection_filter.h"
#include "imageops/selection_filter_frame.h"
#include "imageops/selection_filter_rules.h"
#include "imagemem/bitmap.h"

namespace {

RowPlace place_in_row(int x, int width) {
    if (x == 0) return RowPlace::first;
    if (x == width - 1) return RowPlace::last;
    return RowPlace::inner;
}

// Every row through the rule, component by component. A pixel without a
// neighbour on either side (an image one pixel wide) has nothing to be
// filtered against, so such rows keep their pixels.
void filter_rows(const ColourWork& work, ComponentRule rule) {
    const int width = work.image->width;
    if (width < 2) return;
    for (int y = 0; y < work.image->height; ++y) {
        const uint8_t* source = bitmap_get_row(y, work.image);
        if (source == nullptr) continue;
        for (int x = 0; x < width; ++x) {
            const RowPlace place = place_in_row(x, width);
            const uint8_t* p = work.palette + 3 * source[x];
            const uint8_t* l = place == RowPlace::first ? p : work.palette + 3 * source[x - 1];
            const uint8_t* q = place == RowPlace::last ? p : work.palette + 3 * source[x + 1];
            uint8_t v[3];
            for (int c = 0; c < 3; ++c) v[c] = rule(l[c], p[c], q[c], place);
            work.row[x] = cube_index(v[0], v[1], v[2]);
        }
        bitmap_put_row(work.row, y, work.image);
    }
}

} // namespace

ImageOpStatus sharpen_selection_image(const FilterSubject& subject) {
    return run_colour_filter(subject, false,
                             [](const ColourWork& work) { filter_rows(work, sharpen_component); });
}

ImageOpStatus soften_selection_image(const FilterSubject& subject) {
    return run_colour_filter(subject, false,
                             [](const ColourWork& work) { filter_rows(work, soften_component); });
}
