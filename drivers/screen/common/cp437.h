// Code page 437: the characters of the display font and of typed text.
#pragma once
#include <cstdint>

// The code page 437 byte of a Unicode character; 0 when it has none.
uint8_t cp437_from_unicode(uint32_t code_point);
// Decodes one UTF-8 character from text (advancing it) and returns its
// code page 437 byte; 0 for a character without one or a bad sequence.
uint8_t cp437_next_from_utf8(const char*& text);
