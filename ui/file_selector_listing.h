// The entries of the file selector for one folder: 15-byte NUL-terminated
// strings ("NAME.EXT", "\DIR", "[ C ]") in byte order.
#pragma once
#include <cstdint>

#include "ui/file_selector.h"

constexpr int selector_entry_size = 15;

struct SelectorListing {
    char* entries; // count * selector_entry_size bytes (dos_alloc), or null
    int16_t count;
};

// Lists the files that match the path's pattern and pass the filter, the
// folder's subdirectories except "." and one entry per drive letter. No
// memory for the entries gives an empty listing.
SelectorListing list_selector_folder(const char* path, const char* drives, FileNameFilter filter);
// Frees the entries; returns the empty listing.
SelectorListing free_selector_listing(SelectorListing listing);
