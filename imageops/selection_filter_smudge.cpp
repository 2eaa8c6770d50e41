// Smudge: a new selection image whose pixels come, by chance, from the
// same place or one pixel left, up, or up and left in the old one.
#include <cstring>

#include "imageops/selection_filter.h"
#include "imagemem/bitmap.h"
#include "platform/bios_time.h"
#include "platform/dos_memory.h"
#include "platform/random_numbers.h"

namespace {

// 0 or -1 with equal chance.
int drift(Random& random) { return static_cast<int>(random.next() % 2) - 1; }

// Every read comes from the unchanged source, so no pixel moves twice.
void smudge_rows(Bitmap* source, Bitmap* smudged, uint8_t* row) {
    Random random(bios_ticks_since_midnight());
    const int width = source->width;
    for (int y = 0; y < source->height; ++y) {
        const uint8_t* own = bitmap_get_row(y, source);
        if (own != nullptr)
            std::memcpy(row, own, static_cast<size_t>(width));
        else
            std::memset(row, 0, static_cast<size_t>(width));
        for (int x = 0; x < width; ++x) {
            const int dx = drift(random);
            const int dy = drift(random);
            if (x + dx < 0 || y + dy < 0) continue;
            // Read for each pixel: a row lasts only until the next read (XMS, EMS).
            const uint8_t* from = bitmap_get_row(y + dy, source);
            if (from != nullptr) row[x] = from[x + dx];
        }
        bitmap_put_row(row, y, smudged);
    }
}

} // namespace

ImageOpStatus smudge_selection_image(const FilterSubject& subject) {
    Bitmap* source = *subject.image;
    if (source == nullptr) return ImageOpStatus::done;
    auto* row = static_cast<uint8_t*>(dos_alloc(source->width));
    Bitmap* smudged = row != nullptr ? bitmap_create(source->width, source->height, 8, 0) : nullptr;
    if (smudged == nullptr) {
        dos_free(row);
        return ImageOpStatus::no_memory;
    }
    subject.signs->busy();
    smudge_rows(source, smudged, row);
    dos_free(row);
    subject.signs->idle();
    bitmap_release(source);
    *subject.image = smudged;
    subject.redraw();
    return ImageOpStatus::done;
}
