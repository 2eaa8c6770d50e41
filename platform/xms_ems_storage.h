// Host storage behind the extended- and expanded-memory managers, so that
// blocks can be far larger than the process's resident memory:
// - files: private temporary files in the host's temporary directory
//   ($TMPDIR, else /tmp), reached by positioned reads and writes;
// - shared memory: anonymous memory files that can be mapped page by page
//   (writes through mappings of disk files are too slow for a page frame).
// Both are reserved in full when created, so running out shows as a failed
// allocation rather than as a fault later.
#pragma once
#include <cstdint>

// A new file of the given size reading as zeros, already unlinked so that
// it vanishes with its descriptor; -1 when the host refuses.
int storage_file_create(uint64_t bytes);
// A new shared-memory file of the given size reading as zeros; -1 when the
// host refuses.
int storage_memory_create(uint64_t bytes);
// Closes a descriptor of either kind; accepts -1.
void storage_close(int descriptor);
// Positioned transfers of exactly count bytes; false on any shortfall.
bool storage_read(int descriptor, uint64_t offset, void* destination, uint64_t count);
bool storage_write(int descriptor, uint64_t offset, const void* source, uint64_t count);
// Bytes free for an unprivileged user in the temporary directory; 0 when unknown.
uint64_t storage_file_free_bytes();
// Physical memory not in use, in bytes; 0 when unknown.
uint64_t storage_memory_free_bytes();
