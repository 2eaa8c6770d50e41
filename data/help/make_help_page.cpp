// Makes a "HELP" entry from a help page's source text:
//   make_help_page SOURCE OUTPUT
// The source is ASCII. Each line becomes a line of the page; a linked
// phrase is written {phrase|PAGE}. The entry is the link count, a 14-byte
// record per link (4 zero bytes, the target page, 8 zero bytes for the
// rectangle the viewer fills in), then the text: line ends as 13, phrases
// between two 19s, a 0 at the end.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr unsigned char line_end = 13;
constexpr unsigned char link_mark = 19;
constexpr size_t phrase_limit = 48; // the viewer's word limit
constexpr size_t entry_limit = 0xFFFF;

struct Page {
    std::vector<uint16_t> targets;
    std::vector<unsigned char> text;
};

bool fail(int line, const char* why) {
    std::fprintf(stderr, "line %d: %s\n", line, why);
    return false;
}

// Reads "{phrase|PAGE}" at source[i] (the brace), advancing i past it.
bool read_link(const std::string& source, size_t& i, int line, Page& page) {
    const size_t bar = source.find('|', i);
    const size_t close = source.find('}', i);
    const size_t newline = source.find('\n', i);
    if (bar == std::string::npos || close == std::string::npos || bar > close ||
        (newline != std::string::npos && close > newline))
        return fail(line, "a link is {phrase|PAGE} on one line");
    const std::string phrase = source.substr(i + 1, bar - i - 1);
    const std::string number = source.substr(bar + 1, close - bar - 1);
    if (phrase.empty() || phrase.size() > phrase_limit)
        return fail(line, "a linked phrase has 1 to 48 characters");
    if (phrase.find('{') != std::string::npos) return fail(line, "a link inside a link");
    char* end = nullptr;
    const unsigned long target = std::strtoul(number.c_str(), &end, 10);
    if (number.empty() || *end != '\0' || target > 0xFFFF) return fail(line, "bad page number");
    page.targets.push_back(static_cast<uint16_t>(target));
    page.text.push_back(link_mark);
    page.text.insert(page.text.end(), phrase.begin(), phrase.end());
    page.text.push_back(link_mark);
    i = close + 1;
    return true;
}

bool convert(const std::string& source, Page& page) {
    int line = 1;
    for (size_t i = 0; i < source.size();) {
        const auto c = static_cast<unsigned char>(source[i]);
        if (c == '{') {
            if (!read_link(source, i, line, page)) return false;
        } else if (c == '\n') {
            if (i + 1 < source.size()) page.text.push_back(line_end); // not the file's last
            ++line;
            ++i;
        } else if (c == '}' || c == '|') {
            return fail(line, "'}' and '|' belong to links");
        } else if (c < 32 || c > 126) {
            return fail(line, "only printable ASCII");
        } else {
            page.text.push_back(c);
            ++i;
        }
    }
    page.text.push_back(0);
    return true;
}

void put16(std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_help_page SOURCE OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Page page;
    if (!convert(source, page)) {
        std::fprintf(stderr, "%s: not made\n", argv[1]);
        return 1;
    }
    std::vector<unsigned char> entry;
    put16(entry, static_cast<uint16_t>(page.targets.size()));
    for (const uint16_t target : page.targets) {
        entry.insert(entry.end(), 4, 0);
        put16(entry, target);
        entry.insert(entry.end(), 8, 0);
    }
    entry.insert(entry.end(), page.text.begin(), page.text.end());
    if (entry.size() > entry_limit) {
        std::fprintf(stderr, "%s: the page is longer than a resource entry holds\n", argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(entry.data()), static_cast<std::streamsize>(entry.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
