/*
 * Recognises, reads and builds the MacBinary header at fixed offsets, with big-endian numbers.
 * Detection and building share the checksum over the first 124 bytes, so a header built here meets
 * both of the final tests in detection.
 */
#include "modules/macpaint/macbinary.h"

#include <cstring>

#include "modules/common/module_file.h"

namespace {

constexpr uint32_t name_length_at = 1;
constexpr uint32_t longest_name = 63;
constexpr uint32_t type_at = 65;
constexpr uint32_t creator_at = 69;
constexpr uint32_t zero_at[] = {0, 74, 82};
constexpr uint32_t data_length_at = 83;
constexpr uint32_t version_at = 122; // the version that wrote it, then the one a reader needs
constexpr uint8_t version_two = 129;
constexpr uint32_t checksum_at = 124;
// The name a Macintosh shows; the module never sees the file's final name.
constexpr char document_name[] = "untitled";

} // namespace

// Works bit by bit, high bit first, with no table and no final inversion; a count of 0 gives 0.
uint16_t macbinary_checksum(const uint8_t* bytes, uint32_t count) {
    uint16_t crc = 0;
    for (uint32_t i = 0; i < count; ++i) {
        crc = static_cast<uint16_t>(crc ^ (bytes[i] << 8));
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t>((crc & 0x8000) != 0 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

// Needs at least 126 readable bytes, since the checksum's two bytes end there. A header of type
// PNTG passes without its checksum being looked at; other types need the match.
bool macbinary_detect(const uint8_t* header) {
    for (uint32_t at : zero_at)
        if (header[at] != 0) return false;
    const uint8_t name_length = header[name_length_at];
    if (name_length == 0 || name_length > longest_name) return false;
    return std::memcmp(header + type_at, "PNTG", 4) == 0 ||
           macbinary_checksum(header, checksum_at) == read_be16(header + checksum_at);
}

uint32_t macbinary_data_length(const uint8_t* header) { return read_be32(header + data_length_at); }

void macbinary_build(uint32_t data_length, uint8_t* header) {
    std::memset(header, 0, macbinary_header_size);
    header[name_length_at] = sizeof document_name - 1;
    std::memcpy(header + name_length_at + 1, document_name, sizeof document_name - 1);
    std::memcpy(header + type_at, "PNTG", 4);
    std::memcpy(header + creator_at, "MPNT", 4);
    store_be32(header + data_length_at, data_length);
    header[version_at] = header[version_at + 1] = version_two;
    // Must stay last: the checksum covers the fields set above it.
    store_be16(header + checksum_at, macbinary_checksum(header, checksum_at));
}
