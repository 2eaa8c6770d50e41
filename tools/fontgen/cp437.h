// Code page 437 as the fonts are made for it.
#pragma once

// The Unicode code point of a printable character (32 to 126, 128 to 255);
// 0 for the control codes and 127, which get no glyph.
char32_t cp437_code_point(unsigned character);
