// A one-line text entry at the cursor: width underscores, the initial text
// typed in, Enter ends it.
#pragma once
#include <cstddef>
#include <string>

// Returns the length of *result.
size_t edit_line(size_t width, const std::string& initial, std::string* result);
