#include "tools/resbuild/manifest.h"

#include "resources/format_scramble.h"
#include "tools/resbuild/part_seal.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Splits a line into words; a double-quoted run (with escapes kept for the
// source parser) stays inside its word.
std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '\\' && i + 1 < line.size()) {
            word += c;
            word += line[++i];
            continue;
        }
        if (c == '"') quoted = !quoted;
        if (!quoted && std::isspace(static_cast<unsigned char>(c))) {
            if (!word.empty()) words.push_back(word);
            word.clear();
            continue;
        }
        word += c;
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

bool parse_number(const std::string& text, uint64_t limit, uint64_t* value) {
    if (text.empty()) return false;
    char* end = nullptr;
    const unsigned long long number = std::strtoull(text.c_str(), &end, 0);
    if (*end != '\0' || text[0] == '-' || number > limit) return false;
    *value = number;
    return true;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

bool parse_text(const std::string& quoted, std::vector<unsigned char>* out) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return false;
    for (size_t i = 1; i + 1 < quoted.size(); ++i) {
        char c = quoted[i];
        if (c != '\\') {
            out->push_back(static_cast<unsigned char>(c));
            continue;
        }
        if (i + 2 >= quoted.size()) return false;
        c = quoted[++i];
        switch (c) {
        case 'n':
            out->push_back('\n');
            break;
        case 'r':
            out->push_back('\r');
            break;
        case 't':
            out->push_back('\t');
            break;
        case '0':
            out->push_back(0);
            break;
        case '\\':
        case '"':
            out->push_back(static_cast<unsigned char>(c));
            break;
        case 'x': {
            if (i + 3 >= quoted.size()) return false;
            const int high = hex_digit(quoted[i + 1]);
            const int low = hex_digit(quoted[i + 2]);
            if (high < 0 || low < 0) return false;
            out->push_back(static_cast<unsigned char>(high * 16 + low));
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

bool parse_hex(const std::string& digits, std::vector<unsigned char>* out) {
    if (digits.size() % 2 != 0) return false;
    for (size_t i = 0; i < digits.size(); i += 2) {
        const int high = hex_digit(digits[i]);
        const int low = hex_digit(digits[i + 1]);
        if (high < 0 || low < 0) return false;
        out->push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return true;
}

bool read_file(const std::string& path, std::vector<unsigned char>* out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    out->insert(out->end(), std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

// Appends one source's bytes; false with a reason on a bad source.
bool add_source(const std::string& source, const std::string& base_dir, std::vector<unsigned char>* data,
                std::string* reason) {
    const size_t colon = source.find(':');
    if (colon == std::string::npos) {
        *reason = "source without a kind: " + source;
        return false;
    }
    const std::string kind = source.substr(0, colon);
    const std::string value = source.substr(colon + 1);
    uint64_t number = 0;
    if (kind == "file") {
        const std::string path = !value.empty() && value[0] == '/' ? value : base_dir + "/" + value;
        if (read_file(path, data)) return true;
        *reason = "cannot read " + path;
    } else if (kind == "scrambled") {
        const std::string path = !value.empty() && value[0] == '/' ? value : base_dir + "/" + value;
        const size_t start = data->size();
        if (read_file(path, data)) {
            format_scramble(data->data() + start, static_cast<uint32_t>(data->size() - start));
            return true;
        }
        *reason = "cannot read " + path;
    } else if (kind == "text") {
        if (parse_text(value, data)) return true;
        *reason = "bad text " + value;
    } else if (kind == "hex") {
        if (parse_hex(value, data)) return true;
        *reason = "bad hex " + value;
    } else if (kind == "zeros" && parse_number(value, 65535, &number)) {
        data->insert(data->end(), number, 0);
        return true;
    } else if (kind == "u16" && parse_number(value, 65535, &number)) {
        data->push_back(static_cast<unsigned char>(number & 0xFF));
        data->push_back(static_cast<unsigned char>(number >> 8));
        return true;
    } else if (kind == "pad" && parse_number(value, 65535, &number)) {
        if (data->size() <= number) {
            data->resize(number, 0);
            return true;
        }
        *reason = "data already longer than pad:" + value;
    } else {
        *reason = "bad source " + source;
    }
    return false;
}

} // namespace

bool manifest_parse(const std::string& text, const std::string& base_dir, Manifest* manifest,
                    std::string* error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string where = "line " + std::to_string(number) + ": ";
        const std::vector<std::string> words = split_words(line);
        if (words.empty() || words[0][0] == '#') continue;
        if (words[0] == "description") {
            const size_t start = line.find("description") + 11;
            const size_t first = line.find_first_not_of(" \t", start);
            manifest->description = first == std::string::npos ? "" : line.substr(first);
            continue;
        }
        ManifestEntry entry{};
        uint64_t id = 0;
        if (words[0].size() != 4 || words.size() < 2 || !parse_number(words[1], 0xFFFFFFFE, &id)) {
            *error = where + "expected TYPE ID SOURCE...";
            return false;
        }
        words[0].copy(entry.type, 4);
        entry.id = static_cast<uint32_t>(id);
        for (size_t k = 2; k < words.size(); ++k) {
            std::string reason;
            if (!add_source(words[k], base_dir, &entry.data, &reason)) {
                *error = where + reason;
                return false;
            }
        }
        seal_part(entry);
        if (entry.data.size() > 65535) {
            *error = where + std::string(entry.type, 4) + " " + std::to_string(entry.id) + " holds " +
                     std::to_string(entry.data.size()) + " bytes; a resource entry holds at most 65535";
            return false;
        }
        manifest->entries.push_back(std::move(entry));
    }
    return true;
}
