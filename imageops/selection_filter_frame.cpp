#include "imageops/selection_filter_frame.h"

#include "platform/dos_memory.h"

namespace {

// The blocks of one run; either may be null after a failed allocation.
struct WorkBlocks {
    uint8_t* row = nullptr;
    uint16_t* sums = nullptr;

    WorkBlocks(uint16_t width, bool with_sums) {
        row = static_cast<uint8_t*>(dos_alloc(width));
        if (with_sums) sums = static_cast<uint16_t*>(dos_alloc(3u * width * sizeof(uint16_t)));
    }
    ~WorkBlocks() {
        dos_free(sums);
        dos_free(row);
    }
    WorkBlocks(const WorkBlocks&) = delete;
    WorkBlocks& operator=(const WorkBlocks&) = delete;
};

} // namespace

ImageOpStatus run_colour_filter(const FilterSubject& subject, bool with_sums, const ColourPass& pass) {
    Bitmap* image = *subject.image;
    if (image == nullptr) return ImageOpStatus::done;
    {
        const WorkBlocks work(image->width, with_sums);
        if (work.row == nullptr || (with_sums && work.sums == nullptr) ||
            !order_palette(subject.palette, subject.colours, *subject.signs))
            return ImageOpStatus::no_memory;
        subject.signs->busy();
        pass({image, subject.palette, work.row, work.sums});
        subject.signs->idle();
    }
    subject.redraw();
    return ImageOpStatus::done;
}
