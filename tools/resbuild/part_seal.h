// Sealing of loadable parts: every screen driver, format module and printer
// driver entry of a manifest gets the digest the loader checks.
#pragma once
#include "tools/resbuild/manifest.h"

// Stores the digest in the entry's header image when the entry is a part
// (its type and signature say which kind); other entries stay as they are.
void seal_part(ManifestEntry& entry);
