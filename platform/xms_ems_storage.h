// Host storage behind the extended- and expanded-memory managers: private
// temporary files in the host's temporary directory ($TMPDIR, else /tmp),
// so blocks can be far larger than the process's resident memory.
#pragma once
#include <cstdint>

// A new file of the given size reading as zeros, already unlinked so that
// it vanishes with its descriptor; -1 when the host refuses.
int storage_file_create(uint64_t bytes);
void storage_file_close(int descriptor);
// Positioned transfers of exactly count bytes; false on any shortfall.
bool storage_file_read(int descriptor, uint64_t offset, void* destination, uint64_t count);
bool storage_file_write(int descriptor, uint64_t offset, const void* source, uint64_t count);
// Bytes free for an unprivileged user in the temporary directory; 0 when unknown.
uint64_t storage_free_bytes();
