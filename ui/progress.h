// The progress box of long operations: "Wait...", a caption, a bar of up
// to 20 blocks and, when the caller polls for Esc, "Hit Esc to abort".
#pragma once
#include <cstdint>

#include "ui/controls.h"

using ProgressHandle = WindowRecord*;

constexpr uint16_t progress_blocks = 20;

// Null when the record or the window cannot be allocated; the operation
// then runs without a box (update and close accept null).
ProgressHandle progress_open(const char* text, bool abortable);
// Draws done * 21 / total blocks (at most 20) when that differs from the
// length last drawn by any box. The bar is only ever drawn over, so within
// a box it never shrinks.
void progress_update(ProgressHandle handle, uint32_t done, uint32_t total);
void progress_close(ProgressHandle handle);
