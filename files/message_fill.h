// Messages with several values put in, such as "Dimensions........%u by %u".
#pragma once

// Copies pattern into out (size bytes, always ended), putting texts[i] in
// place of the pattern's i-th conversion ("%s", "%u", "%lu", "%02.2u": a
// "%", flags, width, precision and length letters, then a letter). "%%"
// gives "%"; conversions past `count` give nothing, so a replaced message
// cannot ask for values that are not there.
void fill_message(char* out, int size, const char* pattern, const char* const* texts, int count);
