// Help entries for tests: the link records' targets and the text, with '|'
// for the phrase mark and '\r' for the line end.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

inline std::vector<uint8_t> help_entry(const std::vector<uint16_t>& targets, const std::string& text) {
    std::vector<uint8_t> bytes = {static_cast<uint8_t>(targets.size()), 0};
    for (const uint16_t t : targets) {
        const std::vector<uint8_t> record = {
            0, 0, 0, 0, static_cast<uint8_t>(t & 0xFF), static_cast<uint8_t>(t >> 8), 0, 0, 0, 0, 0, 0, 0, 0};
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    for (const char c : text) bytes.push_back(c == '|' ? uint8_t{19} : static_cast<uint8_t>(c));
    bytes.push_back(0);
    return bytes;
}
