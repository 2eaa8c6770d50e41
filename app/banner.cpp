#include "app/banner.h"

#include <cstdint>

namespace {

// FNV-1a over a NUL-terminated text.
template <typename Char>
constexpr uint32_t banner_checksum(Char* text) {
    uint32_t sum = 2166136261u;
    for (; *text != '\0'; ++text) sum = (sum ^ static_cast<unsigned char>(*text)) * 16777619u;
    return sum;
}

constexpr char banner_text[] = "Kestrane 256 paint program - (c) the Kestrane 256 developers";

// Folded into the code at build time; the text is read back from the
// program's data at run time, so a text patched in the file no longer
// matches.
constexpr uint32_t expected_checksum = banner_checksum(banner_text);

} // namespace

const char program_banner[] = "Kestrane 256 paint program - (c) the Kestrane 256 developers";

bool banner_intact() {
    const volatile char* text = program_banner;
    return banner_checksum(text) == expected_checksum;
}
