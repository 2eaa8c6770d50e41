#include "platform/dos_names.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string_view>

#include "platform/dos_path.h"

namespace {

constexpr size_t base_width = 8;
constexpr size_t extension_width = 3;
constexpr size_t alias_stem_width = 6;
constexpr unsigned last_alias_number = 999999;

bool is_part(const std::string& part, size_t width) {
    return !part.empty() && part.size() <= width && std::all_of(part.begin(), part.end(), dos_name_char);
}

// The alias characters of a host name part: letters upper-cased, spaces and
// dots dropped, each other unusable character (one per UTF-8 sequence) '_'.
std::string alias_part(const std::string& part, size_t width) {
    std::string out;
    for (const char c : part) {
        const auto byte = static_cast<unsigned char>(c);
        if (out.size() == width) break;
        if (c == ' ' || c == '.' || (byte >= 0x80 && byte < 0xC0)) continue;
        const char upper = dos_upper_char(c);
        out += dos_name_char(upper) ? upper : '_';
    }
    return out;
}

struct AliasStem {
    std::string base;
    std::string extension;
};

// Leading dots are dropped (hidden host names); the extension follows the last dot.
AliasStem alias_stem(const std::string& host_name) {
    const std::string name = host_name.substr(std::min(host_name.find_first_not_of('.'), host_name.size()));
    const size_t dot = name.rfind('.');
    AliasStem stem;
    stem.base = alias_part(name.substr(0, dot), alias_stem_width);
    if (dot != std::string::npos) stem.extension = alias_part(name.substr(dot + 1), extension_width);
    if (stem.base.empty()) stem.base.push_back('_');
    return stem;
}

std::string alias_name(const AliasStem& stem, unsigned number) {
    const std::string tail = std::string(1, '~').append(std::to_string(number));
    std::string alias = stem.base.substr(0, base_width - tail.size()).append(tail);
    if (!stem.extension.empty()) alias.append(1, '.').append(stem.extension);
    return alias;
}

} // namespace

char dos_upper_char(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool dos_name_char(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

std::string dos_upper(const std::string& name) {
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(), dos_upper_char);
    return upper;
}

bool dos_is_valid_83(const std::string& name) {
    const size_t dot = name.find('.');
    if (dot == std::string::npos) return is_part(name, base_width);
    return is_part(name.substr(0, dot), base_width) && is_part(name.substr(dot + 1), extension_width);
}

std::vector<std::string> dos_names_for(const std::vector<std::string>& host_names) {
    std::vector<size_t> order(host_names.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return host_names[a] < host_names[b]; });

    std::vector<std::string> names(host_names.size());
    std::set<std::string> taken;
    std::vector<size_t> needing_alias;
    for (const size_t index : order) {
        const std::string upper = dos_upper(host_names[index]);
        if (dos_is_valid_83(upper) && taken.insert(upper).second)
            names[index] = upper;
        else
            needing_alias.push_back(index);
    }

    std::map<std::string, unsigned> next_number;
    for (const size_t index : needing_alias) {
        const AliasStem stem = alias_stem(host_names[index]);
        unsigned& number = next_number.try_emplace(stem.base + "." + stem.extension, 1U).first->second;
        while (number <= last_alias_number && taken.count(alias_name(stem, number)) != 0) ++number;
        if (number > last_alias_number) continue;
        names[index] = alias_name(stem, number++);
        taken.insert(names[index]);
    }
    return names;
}
