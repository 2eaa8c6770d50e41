// The Edit menu's Cut, Copy, Paste and Clear, through the document's
// clipboard.
#pragma once
#include <cstdint>

#include "abi/bitmap.h"
#include "document/clipboard.h"
#include "paint/selection_images.h"

// The floating selection into the clipboard; false (Paste disabled,
// "Error allocating memory" shown) when memory runs out.
bool copy_command();
// Copy, then drop the selection and fill its pixels with the right-button
// colour.
void cut_command();
// The clipboard as a new floating selection at the canvas window's top left.
void paste_command();
// Drops the selection and fills its pixels with the right-button colour.
void clear_command();

// The four as menu handlers.
void cut_entry(uint16_t, uint16_t);
void copy_entry(uint16_t, uint16_t);
void paste_entry(uint16_t, uint16_t);
void clear_entry(uint16_t, uint16_t);

// What a new picture resets: no selection and an empty clipboard. The
// menu entries are left to the picture set-up, which enables them all.
void reset_selection();
void reset_clipboard();
