// The undo history of the open picture. Each step is one action that
// changed the picture: the rectangle it changed, holding the version of
// those pixels (or of the palette) that the picture does not show now:
// before the action while the step can be undone, after it once undone.
// Undoing or redoing swaps the step's pixels with the picture's, so one
// copy serves both ways. The copies live in image memory under the budget
// of platform/undo_budget.h; the oldest steps go first.
#pragma once
#include <cstdint>

#include "abi/bitmap.h"

enum class UndoKind : uint8_t { pixels, palette };

struct UndoStep {
    UndoKind kind;
    uint16_t x, y; // top left of the rectangle in the picture (pixel steps)
    Bitmap* held;  // the rectangle's other pixels; a palette step: 768 x 1
};

constexpr uint16_t undo_step_limit = 1024;

struct UndoHistory {
    UndoStep steps[undo_step_limit]; // oldest first
    uint16_t count;                  // steps held
    uint16_t done;                   // steps below done undo, the others redo
    uint64_t used;                   // bytes held by all steps
};

enum class UndoResult : uint8_t { done, nothing, no_memory };

// Frees every step.
void clear_undo_history();
// Image memory for a new step of width x height pixels: the redo steps go,
// then the oldest steps until the budget holds it. Null when the budget or
// image memory cannot, and the history is then empty.
Bitmap* reserve_undo_step(uint16_t width, uint16_t height);
// Makes a reserved image the newest step, held at (x, y) in the picture.
void push_undo_step(UndoKind kind, Bitmap* held, uint16_t x, uint16_t y);
// A palette step when the current palette differs from `before` (768 bytes).
void record_palette_change(const uint8_t* before);
// Swaps the newest done step (undo) or the oldest undone step (redo) with
// the picture or the current palette; kind tells which changed. The caller
// stores the canvas first and shows it afterwards. no_memory changes
// nothing.
UndoResult undo_step(UndoKind& kind);
UndoResult redo_step(UndoKind& kind);
