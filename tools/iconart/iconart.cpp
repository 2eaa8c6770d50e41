// iconart IN OUT: a picture drawn as text ('#' a black pixel, '.' a white
// one, every line the same length) becomes a one-bit picture as the
// resource file keeps it: width - 1 and height - 1 (16-bit little-endian),
// then rows of (width + 7) / 8 bytes, most significant bit leftmost, with
// every bit inverted (a black pixel is a clear bit in the file).
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr size_t largest_side = 32768;

bool read_art(const char* path, std::vector<std::string>* rows, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.find_first_not_of("#.") != std::string::npos) {
            *error = "line " + std::to_string(rows->size() + 1) + ": only '#' and '.' may be used";
            return false;
        }
        if (!rows->empty() && line.size() != rows->front().size()) {
            *error = "line " + std::to_string(rows->size() + 1) + ": lines differ in length";
            return false;
        }
        rows->push_back(line);
    }
    if (rows->empty() || rows->size() > largest_side || rows->front().size() > largest_side) {
        *error = "no picture, or a side over 32768 pixels";
        return false;
    }
    return true;
}

void put_word(std::vector<uint8_t>& out, size_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

std::vector<uint8_t> encode(const std::vector<std::string>& rows) {
    const size_t width = rows.front().size();
    std::vector<uint8_t> out;
    put_word(out, width - 1);
    put_word(out, rows.size() - 1);
    for (const std::string& row : rows)
        for (size_t byte = 0; byte < (width + 7) / 8; ++byte) {
            uint8_t bits = 0xFF;
            for (size_t b = 0; b < 8 && byte * 8 + b < width; ++b)
                if (row[byte * 8 + b] == '#') bits = static_cast<uint8_t>(bits & ~(0x80u >> b));
            out.push_back(bits);
        }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: iconart IN OUT\n");
        return 2;
    }
    std::vector<std::string> rows;
    std::string error;
    if (!read_art(argv[1], &rows, &error)) {
        std::fprintf(stderr, "iconart: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::vector<uint8_t> bytes = encode(rows);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "iconart: %s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
