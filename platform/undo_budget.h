// How much image memory the undo history may hold: KSTV_UNDO_KB, read
// afresh on each call (default 65,536 KB).
#pragma once
#include <cstdint>

uint64_t undo_budget_bytes();
