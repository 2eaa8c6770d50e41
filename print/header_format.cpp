#include "print/header_format.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr size_t longest_directive = 32;

bool one_of(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

// A conversion after its '%': its text for snprintf (without length
// modifiers), the conversion character (0 when malformed), and the width and
// precision it asks for (saturated, so no digit string can overflow them).
struct Directive {
    char text[longest_directive];
    char conversion;
    size_t width;
    size_t precision;
};

Directive read_conversion(const char*& p) {
    Directive d{};
    size_t n = 0;
    d.text[n++] = '%';
    auto copy_while = [&](const char* set) {
        while (one_of(*p, set) && n + 2 < longest_directive) d.text[n++] = *p++;
    };
    auto copy_number = [&](size_t& number) {
        while (one_of(*p, "0123456789") && n + 2 < longest_directive) {
            const size_t digit = static_cast<size_t>(*p - '0');
            number = number > (SIZE_MAX - digit) / 10 ? SIZE_MAX : number * 10 + digit;
            d.text[n++] = *p++;
        }
    };
    copy_while("-+ #0");
    copy_number(d.width);
    if (*p == '.') {
        d.text[n++] = *p++;
        copy_number(d.precision);
    }
    while (*p == 'h' || *p == 'l') ++p;
    const char conversion = *p;
    if (!one_of(conversion, "diouxXcfFeEgGs") || n + 2 >= longest_directive) return d;
    ++p;
    d.text[n++] = conversion;
    d.text[n] = '\0';
    d.conversion = conversion;
    return d;
}

// A width, or a count of digits, that the room left cannot hold fails before
// snprintf spends time producing text that would be thrown away. A text's
// precision only limits it, so any is fine.
bool fits(const Directive& d, size_t room) {
    return d.width < room && (d.conversion == 's' || d.precision < room);
}

HeaderValue::Kind kind_of(char conversion) {
    if (one_of(conversion, "diouxXc")) return HeaderValue::integer;
    if (conversion == 's') return HeaderValue::text;
    return HeaderValue::real;
}

int format_value(char* out, size_t room, const char* directive, const HeaderValue& value) {
    switch (value.kind) {
    case HeaderValue::integer:
        return std::snprintf(out, room, directive, static_cast<int>(value.number));
    case HeaderValue::real:
        return std::snprintf(out, room, directive, value.length);
    case HeaderValue::text:
        return std::snprintf(out, room, directive, value.characters);
    }
    return -1;
}

} // namespace

bool format_header(const char* format, const HeaderValue* values, size_t count, char* out, size_t size) {
    if (size == 0) return false;
    size_t used = 0, next = 0;
    for (const char* p = format; *p != '\0';) {
        const bool literal = *p != '%' || p[1] == '%';
        if (literal) {
            if (used + 1 >= size) return false;
            out[used++] = *p;
            p += *p == '%' ? 2 : 1;
            continue;
        }
        ++p;
        const Directive directive = read_conversion(p);
        if (directive.conversion == 0 || !fits(directive, size - used) || next == count ||
            values[next].kind != kind_of(directive.conversion))
            return false;
        const int written = format_value(out + used, size - used, directive.text, values[next++]);
        if (written < 0 || static_cast<size_t>(written) >= size - used) return false;
        used += static_cast<size_t>(written);
    }
    out[used] = '\0';
    return true;
}
