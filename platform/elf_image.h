// A sanity check of a shared object's bytes before the dynamic loader sees
// them: the loader maps segments without checking them against the file,
// so a truncated object would fault on first touch instead of failing.
#pragma once
#include <cstdint>

// True when the bytes are a shared object for this machine whose headers
// and loadable segments all lie inside the given size.
bool elf_image_complete(const void* bytes, uint32_t size);
