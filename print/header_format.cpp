#include "print/header_format.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr size_t longest_directive = 32;

bool one_of(char c, const char* set) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// Reads a conversion after its '%' into directive (without length modifiers);
// returns the conversion character, or 0 when it is malformed.
char read_conversion(const char*& p, char* directive) {
    size_t n = 0;
    directive[n++] = '%';
    auto copy_while = [&](const char* set) {
        while (one_of(*p, set) && n + 2 < longest_directive) directive[n++] = *p++;
    };
    copy_while("-+ #0");
    copy_while("0123456789");
    if (*p == '.') {
        directive[n++] = *p++;
        copy_while("0123456789");
    }
    while (*p == 'h' || *p == 'l') ++p;
    const char conversion = *p;
    if (!one_of(conversion, "diouxXcfFeEgGs") || n + 2 >= longest_directive) return 0;
    ++p;
    directive[n++] = conversion;
    directive[n] = '\0';
    return conversion;
}

HeaderValue::Kind kind_of(char conversion) {
    if (one_of(conversion, "diouxXc")) return HeaderValue::integer;
    if (conversion == 's') return HeaderValue::text;
    return HeaderValue::real;
}

int format_value(char* out, size_t room, const char* directive, const HeaderValue& value) {
    switch (value.kind) {
    case HeaderValue::integer: return std::snprintf(out, room, directive, static_cast<int>(value.number));
    case HeaderValue::real: return std::snprintf(out, room, directive, value.length);
    case HeaderValue::text: return std::snprintf(out, room, directive, value.characters);
    }
    return -1;
}

} // namespace

bool format_header(const char* format, const HeaderValue* values, size_t count, char* out,
                   size_t size) {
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
        char directive[longest_directive];
        const char conversion = read_conversion(p, directive);
        if (conversion == 0 || next == count || values[next].kind != kind_of(conversion))
            return false;
        const int written = format_value(out + used, size - used, directive, values[next++]);
        if (written < 0 || static_cast<size_t>(written) >= size - used) return false;
        used += static_cast<size_t>(written);
    }
    out[used] = '\0';
    return true;
}
