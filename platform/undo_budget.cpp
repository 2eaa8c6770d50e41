#include "platform/undo_budget.h"

#include "platform/settings.h"

namespace {

constexpr uint64_t default_undo_kb = 65536;

} // namespace

uint64_t undo_budget_bytes() { return setting_number("UNDO_KB", default_undo_kb) * 1024; }
