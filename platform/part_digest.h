// The digest that seals a loadable part's resource entry. The build stores
// it in the part's header image, in bytes the entry format leaves free
// (KSTV_PART_DIGEST_AT of each kind); the loader recomputes it before the
// dynamic loader sees the object, so a damaged entry is refused instead of
// being mapped and run. Entries are copied verbatim, so the seal travels
// with them.
#pragma once
#include <cstdint>

#include "abi/part.h"

// Whether the header image has room for the kind's digest.
bool part_digest_fits(KstvPartKind kind, uint32_t header_size);
// Computes the digest of header (its digest bytes taken as zeros) and
// object, and stores it in the header; false when the header has no room.
bool part_digest_store(KstvPartKind kind, void* header, uint32_t header_size, const void* object,
                       uint32_t object_size);
// True when the header holds the digest of itself and the object.
bool part_digest_matches(KstvPartKind kind, const void* header, uint32_t header_size, const void* object,
                         uint32_t object_size);
