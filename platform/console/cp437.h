// Code page 437, the PC's character set, and its Unicode equivalents.
#pragma once
#include <cstdint>

// The Unicode character that shows the code-page-437 glyph of code (codes
// below 32 are the PC's graphic glyphs, not control characters).
char32_t cp437_to_unicode(uint8_t code);
// The code-page-437 code of a Unicode character; false when it has none.
bool cp437_from_unicode(char32_t character, uint8_t* code);
