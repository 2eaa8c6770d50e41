#include "platform/dos_memory.h"

#include <unistd.h>

#include <cstdlib>
#include <unordered_map>

#include "platform/settings.h"

namespace {

// Bookkeeping of every live block, so that free space can be reported as
// the budget minus what is in use.
struct Arena {
    uint64_t budget = 0;
    uint64_t in_use = 0;
    std::unordered_map<void*, size_t> blocks;
};

uint64_t host_available_bytes() {
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long page_size = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || page_size <= 0) return UINT32_MAX;
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(page_size);
}

uint64_t default_budget() {
    const uint64_t kilobytes = setting_number("DOS_KB", 0);
    if (kilobytes != 0) return kilobytes * 1024;
    return host_available_bytes();
}

Arena& arena() {
    static Arena instance{default_budget(), 0, {}};
    return instance;
}

} // namespace

void* dos_alloc(size_t bytes) {
    Arena& memory = arena();
    if (bytes == 0 || memory.in_use > memory.budget || bytes > memory.budget - memory.in_use) return nullptr;
    void* block = std::malloc(bytes);
    if (block == nullptr) return nullptr;
    memory.blocks.emplace(block, bytes);
    memory.in_use += bytes;
    return block;
}

void dos_free(void* block) {
    if (block == nullptr) return;
    Arena& memory = arena();
    const auto found = memory.blocks.find(block);
    if (found == memory.blocks.end()) return; // not ours: never free foreign memory
    memory.in_use -= found->second;
    memory.blocks.erase(found);
    std::free(block);
}

uint32_t dos_free_memory() {
    const Arena& memory = arena();
    const uint64_t free_bytes = memory.budget > memory.in_use ? memory.budget - memory.in_use : 0;
    return free_bytes > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(free_bytes);
}

void dos_set_memory_budget(uint64_t bytes) { arena().budget = bytes != 0 ? bytes : default_budget(); }
