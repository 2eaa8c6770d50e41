// Loads a loadable part (screen driver, format module, printer driver) from
// the bytes of its resource entry: the entry's digest is checked
// (platform/part_digest.h), then the shared object is handed to the
// dynamic loader through an in-memory file kept open while the part is
// loaded (a private temporary file when the host has none, or when the
// loader still holds a library under the in-memory file's name), its bind
// function is called with the host services and the part's header, and the
// exports are checked against the kind.
#pragma once
#include <cstdint>

#include "abi/part.h"

struct LoadedPart;

// object/object_size: the shared object's bytes. header: the header image
// that came before the object (the part may keep state in it, so it must
// outlive the part). Returns null, with nothing left loaded, when the
// header does not hold the digest of itself and the object, the bytes are
// no loadable object, the bind symbol is missing, the part refuses the
// header, its ABI version or kind do not match, or it exports fewer than
// entry_count entries (entries appended after those are left to the
// caller, through part_entry).
LoadedPart* part_load(const void* object, uint32_t object_size, KstvPartKind kind, uint16_t entry_count,
                      void* header, uint32_t header_size);
// Entry k of a loaded part, as the generic entry type; null past its
// exports.
KstvEntry part_entry(const LoadedPart* part, uint16_t k);
// Unloads and frees; accepts null.
void part_unload(LoadedPart* part);

// The host services table handed to every part.
const KstvHostServices* host_services();
