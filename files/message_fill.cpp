#include "files/message_fill.h"

#include <cctype>
#include <cstring>

namespace {

// The characters of a conversion after its "%": flags, digits, ".", then
// length letters and the conversion letter.
const char* conversion_end(const char* p) {
    while (*p != '\0' && std::strchr("-+ #0123456789.", *p) != nullptr) ++p;
    while (*p == 'l' || *p == 'h') ++p;
    return std::isalpha(static_cast<unsigned char>(*p)) != 0 ? p + 1 : p;
}

} // namespace

void fill_message(char* out, int size, const char* pattern, const char* const* texts, int count) {
    int n = 0;
    int next = 0;
    const auto put = [&](char c) {
        if (n < size - 1) out[n++] = c;
    };
    for (const char* p = pattern; *p != '\0';) {
        if (p[0] != '%') {
            put(*p++);
        } else if (p[1] == '%') {
            put('%');
            p += 2;
        } else {
            if (next < count)
                for (const char* t = texts[next]; *t != '\0'; ++t) put(*t);
            ++next;
            p = conversion_end(p + 1);
        }
    }
    out[n] = '\0';
}
