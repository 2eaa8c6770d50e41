#include <algorithm>
#include <array>
#include <string>

#include "platform/dos_names.h"
#include "platform/dos_search.h"

namespace {

constexpr size_t base_width = 8;
constexpr size_t extension_width = 3;
using NameFields = std::array<char, base_width + extension_width>;

// Fills one blank-padded field. In a pattern '*' turns the rest of the
// field into '?' and what follows it in the part is ignored. False when the
// part is too long or holds a character that cannot stand there.
bool fill_field(const std::string& part, bool pattern, char* field, size_t width) {
    for (size_t i = 0; i < part.size(); ++i) {
        if (pattern && part[i] == '*') {
            std::fill(field + i, field + width, '?');
            return true;
        }
        const char c = dos_upper_char(part[i]);
        if (i == width || !(dos_name_char(c) || (pattern && c == '?'))) return false;
        field[i] = c;
    }
    return true;
}

// The 8 + 3 fields of a name or pattern; "." and ".." fill the name field.
bool split_fields(const std::string& text, bool pattern, NameFields* fields) {
    fields->fill(' ');
    if (text == "." || text == "..") {
        std::copy(text.begin(), text.end(), fields->begin());
        return true;
    }
    const size_t dot = text.find('.');
    const std::string base = text.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : text.substr(dot + 1);
    return fill_field(base, pattern, fields->data(), base_width) &&
           fill_field(extension, pattern, fields->data() + base_width, extension_width);
}

} // namespace

bool dos_name_matches(const char* pattern, const char* name) {
    NameFields wanted;
    NameFields actual;
    if (pattern == nullptr || name == nullptr || !split_fields(pattern, true, &wanted) ||
        !split_fields(name, false, &actual))
        return false;
    for (size_t i = 0; i < wanted.size(); ++i)
        if (wanted[i] != '?' && wanted[i] != actual[i]) return false;
    return true;
}
