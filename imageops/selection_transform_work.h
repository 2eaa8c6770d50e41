// The work memory of the selection transforms: blocks of conventional
// memory, so that a short budget makes a transform fail cleanly, and the
// placement and replacement that the quarter turns and Scale share.
#pragma once
#include <cstddef>
#include <cstdint>

#include "imageops/selection_transform.h"
#include "platform/dos_memory.h"

// `count` elements of DOS memory, freed with the object; null data when
// the budget refuses.
template <typename T>
class WorkBlock {
public:
    explicit WorkBlock(size_t count) : data_(static_cast<T*>(dos_alloc(count * sizeof(T)))) {}
    ~WorkBlock() { dos_free(data_); }
    WorkBlock(const WorkBlock&) = delete;
    WorkBlock& operator=(const WorkBlock&) = delete;

    T* data() const { return data_; }
    bool ok() const { return data_ != nullptr; }

private:
    T* data_;
};

// Row y copied into `row` (the image's width); false when the row cannot
// be reached. Row pointers of image memory may lie in a shared page frame,
// so a row is copied out before anything else touches image memory.
bool read_row(Bitmap* image, int32_t y, uint8_t* row);

// The top left of a new selection image of width x height: the old top
// left, moved left or up when the image would reach the canvas window's
// right or bottom edge. False when it cannot lie strictly inside the window.
bool place_new_selection(const TransformSubject& subject, uint32_t width, uint32_t height, Point& at);

// Makes `image` the selection at `at` through the subject; when that fails
// (the image then lies in the canvas) it is released and the answer is
// no_memory.
ImageOpStatus install_new_selection(const TransformSubject& subject, Bitmap* image, Point at);
