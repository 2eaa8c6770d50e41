// The directories that start-up captures: where pictures are looked for
// first, and where support files (brushes, palettes, captures) live.
#pragma once

constexpr int directory_size = 128;

extern char picture_dir[directory_size];
extern char support_dir[directory_size];

// Fills both with the current directory and a trailing backslash; when the
// current directory does not fit, both get its drive's root and the result
// is false.
bool capture_directories();
