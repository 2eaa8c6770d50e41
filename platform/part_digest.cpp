#include "platform/part_digest.h"

#include <cstring>

namespace {

// 64-bit FNV-1a: every step is a bijection of the state, so any one changed
// byte always changes the digest; more changes collide with odds of 2^-64.
constexpr uint64_t fnv_offset = 0xCBF29CE484222325ull;
constexpr uint64_t fnv_prime = 0x100000001B3ull;

uint64_t add_bytes(uint64_t state, const uint8_t* bytes, uint32_t size) {
    for (uint32_t i = 0; i < size; ++i) state = (state ^ bytes[i]) * fnv_prime;
    return state;
}

uint32_t digest_at(KstvPartKind kind) {
    switch (kind) {
    case kstv_part_screen_driver:
        return KSTV_SCREEN_DRIVER_DIGEST_AT;
    case kstv_part_format_module:
        return KSTV_FORMAT_MODULE_DIGEST_AT;
    case kstv_part_printer_driver:
        return KSTV_PRINTER_DRIVER_DIGEST_AT;
    }
    return 0;
}

// The digest in the byte order it is stored: little-endian.
void digest(uint32_t at, const void* header, uint32_t header_size, const void* object, uint32_t object_size,
            uint8_t* out) {
    const auto* image = static_cast<const uint8_t*>(header);
    static const uint8_t zeros[KSTV_PART_DIGEST_SIZE] = {};
    uint64_t state = add_bytes(fnv_offset, image, at);
    state = add_bytes(state, zeros, KSTV_PART_DIGEST_SIZE);
    state = add_bytes(state, image + at + KSTV_PART_DIGEST_SIZE, header_size - at - KSTV_PART_DIGEST_SIZE);
    state = add_bytes(state, static_cast<const uint8_t*>(object), object_size);
    for (uint32_t i = 0; i < KSTV_PART_DIGEST_SIZE; ++i, state >>= 8)
        out[i] = static_cast<uint8_t>(state & 0xFF);
}

} // namespace

bool part_digest_fits(KstvPartKind kind, uint32_t header_size) {
    const uint32_t at = digest_at(kind);
    return at != 0 && header_size >= at + KSTV_PART_DIGEST_SIZE;
}

bool part_digest_store(KstvPartKind kind, void* header, uint32_t header_size, const void* object,
                       uint32_t object_size) {
    if (!part_digest_fits(kind, header_size)) return false;
    const uint32_t at = digest_at(kind);
    uint8_t value[KSTV_PART_DIGEST_SIZE];
    digest(at, header, header_size, object, object_size, value);
    std::memcpy(static_cast<uint8_t*>(header) + at, value, sizeof value);
    return true;
}

bool part_digest_matches(KstvPartKind kind, const void* header, uint32_t header_size, const void* object,
                         uint32_t object_size) {
    if (header == nullptr || object == nullptr || !part_digest_fits(kind, header_size)) return false;
    const uint32_t at = digest_at(kind);
    uint8_t value[KSTV_PART_DIGEST_SIZE];
    digest(at, header, header_size, object, object_size, value);
    return std::memcmp(static_cast<const uint8_t*>(header) + at, value, sizeof value) == 0;
}
