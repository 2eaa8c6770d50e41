// The Edit menu entries that follow the floating selection and the
// clipboard.
#pragma once

enum class SelectionEntries : unsigned char {
    none,      // no selection: Cut, Copy, Clear and the transformations disabled
    freehand,  // Cut, Copy and Clear enabled
    rectangle, // Cut, Copy, Clear and every transformation enabled
};
void set_selection_entries(SelectionEntries entries);
void set_paste_entry(bool enabled);
