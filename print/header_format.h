// printf-style formatting of a header text that comes from the resource
// file, checked: each conversion must match the type of the next value, so a
// damaged or replaced text can neither read a wrong argument nor overrun.
#pragma once
#include <cstddef>
#include <cstdint>

struct HeaderValue {
    enum Kind : uint8_t { integer, real, text } kind;
    int32_t number;
    double length;
    const char* characters;
};

// Writes the formatted text and its NUL into out (size bytes). Accepts %%,
// and %[flags][width][.precision][h|l|ll]conversion with d i u o x X c for
// integers, f F e E g G for reals and s for texts. False for any other
// conversion, a conversion without a value of its kind, or a result that
// does not fit; a width or a number's precision that the rest of out cannot
// hold is refused before anything is formatted.
bool format_header(const char* format, const HeaderValue* values, size_t count, char* out, size_t size);
