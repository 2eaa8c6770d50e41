#include "document/undo_history.h"

#include <cstring>

#include "document/document.h"
#include "imagemem/bitmap.h"
#include "platform/dos_memory.h"
#include "platform/undo_budget.h"

namespace {

constexpr uint16_t palette_bytes = 768;

void free_step(UndoStep& step) {
    undo_history.used -= step.held->size;
    step.held = bitmap_release(step.held);
}

void drop_redo_steps() {
    UndoHistory& h = undo_history;
    while (h.count > h.done) free_step(h.steps[--h.count]);
}

bool drop_oldest_step() {
    UndoHistory& h = undo_history;
    if (h.count == 0) return false;
    free_step(h.steps[0]);
    std::memmove(h.steps, h.steps + 1, sizeof(UndoStep) * (h.count - 1u));
    --h.count;
    --h.done;
    return true;
}

// Row buffers in DOS memory for one swap, both or neither.
struct SwapRows {
    uint8_t* whole;
    uint8_t* part;
    SwapRows(uint16_t whole_bytes, uint16_t part_bytes)
        : whole(static_cast<uint8_t*>(dos_alloc(whole_bytes))),
          part(static_cast<uint8_t*>(dos_alloc(part_bytes))) {}
    ~SwapRows() {
        dos_free(whole);
        dos_free(part);
    }
    SwapRows(const SwapRows&) = delete;
    SwapRows& operator=(const SwapRows&) = delete;
    bool ready() const { return whole != nullptr && part != nullptr; }
};

// Row y of the object copied out, since a row pointer of expanded memory
// lives only until the next row access to any object.
bool copy_row(Bitmap* bitmap, int32_t y, uint8_t* into) {
    const uint8_t* row = bitmap_get_row(y, bitmap);
    if (row == nullptr) return false;
    std::memcpy(into, row, bitmap->width);
    return true;
}

UndoResult swap_pixels(const UndoStep& step) {
    Bitmap* held = step.held;
    SwapRows rows(picture->width, held->width);
    if (!rows.ready()) return UndoResult::no_memory;
    for (int32_t y = 0; y < held->height; ++y) {
        const int32_t picture_y = step.y + y;
        if (!copy_row(picture, picture_y, rows.whole) || !copy_row(held, y, rows.part)) continue;
        bitmap_put_row(rows.whole + step.x, y, held);
        std::memcpy(rows.whole + step.x, rows.part, held->width);
        bitmap_put_row(rows.whole, picture_y, picture);
    }
    return UndoResult::done;
}

UndoResult swap_palette(const UndoStep& step) {
    uint8_t other[palette_bytes];
    if (!copy_row(step.held, 0, other)) return UndoResult::no_memory;
    bitmap_put_row(current_palette, 0, step.held);
    std::memcpy(current_palette, other, palette_bytes);
    return UndoResult::done;
}

UndoResult swap_step(const UndoStep& step, UndoKind& kind) {
    kind = step.kind;
    if (picture == nullptr) return UndoResult::nothing;
    return step.kind == UndoKind::palette ? swap_palette(step) : swap_pixels(step);
}

} // namespace

void clear_undo_history() {
    UndoHistory& h = undo_history;
    while (h.count > 0) free_step(h.steps[--h.count]);
    h.done = 0;
    h.used = 0;
}

Bitmap* reserve_undo_step(uint16_t width, uint16_t height) {
    drop_redo_steps();
    const uint64_t bytes = uint64_t{width} * height;
    const uint64_t budget = undo_budget_bytes();
    if (bytes > budget) {
        clear_undo_history();
        return nullptr;
    }
    UndoHistory& h = undo_history;
    while (h.used + bytes > budget || h.count == undo_step_limit) drop_oldest_step();
    for (;;) {
        Bitmap* held = bitmap_create(width, height, 8, 0);
        if (held != nullptr) return held;
        if (!drop_oldest_step()) return nullptr;
    }
}

void push_undo_step(UndoKind kind, Bitmap* held, uint16_t x, uint16_t y) {
    UndoHistory& h = undo_history;
    h.steps[h.count++] = {kind, x, y, held};
    h.done = h.count;
    h.used += held->size;
}

void record_palette_change(const uint8_t* before) {
    if (std::memcmp(before, current_palette, palette_bytes) == 0) return;
    Bitmap* held = reserve_undo_step(palette_bytes, 1);
    if (held == nullptr) return;
    bitmap_put_row(before, 0, held);
    push_undo_step(UndoKind::palette, held, 0, 0);
}

UndoResult undo_step(UndoKind& kind) {
    UndoHistory& h = undo_history;
    if (h.done == 0) return UndoResult::nothing;
    const UndoResult result = swap_step(h.steps[h.done - 1], kind);
    if (result == UndoResult::done) --h.done;
    return result;
}

UndoResult redo_step(UndoKind& kind) {
    UndoHistory& h = undo_history;
    if (h.done == h.count) return UndoResult::nothing;
    const UndoResult result = swap_step(h.steps[h.done], kind);
    if (result == UndoResult::done) ++h.done;
    return result;
}
