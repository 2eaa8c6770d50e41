// Conventional memory: a budget of host memory standing in for the DOS
// memory arena. The default budget is what the host can give; the setting
// KSTV_DOS_KB sets it lower so that out-of-memory paths can be tested.
#pragma once
#include <cstddef>
#include <cstdint>

// Returns null when the budget would be exceeded or the host refuses.
void* dos_alloc(size_t bytes);
// Accepts null.
void dos_free(void* block);
// Largest block that can still be allocated, in bytes (far heap free space).
uint32_t dos_free_memory();
// Sets the budget in bytes; 0 restores the default (tests).
void dos_set_memory_budget(uint64_t bytes);
