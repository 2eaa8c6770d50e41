#include "platform/xms_block.h"

#include <algorithm>
#include <cstring>

#include "platform/xms_ems_storage.h"

namespace {

constexpr uint64_t window_bytes = 65536;
// Moves of this size or more gain nothing from the window.
constexpr uint64_t direct_bytes = 16384;

} // namespace

XmsBlock::XmsBlock(uint64_t bytes) : descriptor_(storage_file_create(bytes)), bytes_(bytes) {}

XmsBlock::~XmsBlock() { storage_close(descriptor_); }

uint64_t XmsBlock::window_end() const { return std::min(window_start_ + window_bytes, bytes_); }

bool XmsBlock::overlaps_window(uint64_t offset, uint64_t count) const {
    return window_start_ != UINT64_MAX && offset < window_end() && window_start_ < offset + count;
}

bool XmsBlock::flush() {
    if (dirty_begin_ == dirty_end_) return true;
    const bool written = storage_write(
        descriptor_, dirty_begin_, window_.get() + (dirty_begin_ - window_start_), dirty_end_ - dirty_begin_);
    dirty_begin_ = dirty_end_ = 0;
    return written;
}

bool XmsBlock::enter_window(uint64_t start) {
    if (start == window_start_) return true;
    const bool flushed = flush();
    if (!window_) window_ = std::make_unique<uint8_t[]>(window_bytes);
    window_start_ = start;
    window_loaded_ = false;
    return flushed;
}

bool XmsBlock::load_window() {
    if (window_loaded_) return true;
    if (!flush()) return false;
    window_loaded_ = storage_read(descriptor_, window_start_, window_.get(), window_end() - window_start_);
    return window_loaded_;
}

bool XmsBlock::read(uint64_t offset, void* destination, uint64_t count) {
    auto* bytes = static_cast<uint8_t*>(destination);
    if (count >= direct_bytes)
        return (!overlaps_window(offset, count) || flush()) &&
               storage_read(descriptor_, offset, bytes, count);
    while (count > 0) {
        if (!enter_window(offset / window_bytes * window_bytes) || !load_window()) return false;
        const uint64_t chunk = std::min(count, window_end() - offset);
        std::memcpy(bytes, window_.get() + (offset - window_start_), chunk);
        bytes += chunk;
        offset += chunk;
        count -= chunk;
    }
    return true;
}

// Writes gather in the window. Until the window is loaded they must stay
// one run of bytes, which is what a sequence of adjoining moves makes; a
// write elsewhere in it loads the window first.
bool XmsBlock::write(uint64_t offset, const void* source, uint64_t count) {
    const auto* bytes = static_cast<const uint8_t*>(source);
    if (count >= direct_bytes) {
        if (overlaps_window(offset, count)) {
            if (!flush()) return false;
            window_start_ = UINT64_MAX;
        }
        return storage_write(descriptor_, offset, bytes, count);
    }
    while (count > 0) {
        if (!enter_window(offset / window_bytes * window_bytes)) return false;
        const uint64_t chunk = std::min(count, window_end() - offset);
        const bool clean = dirty_begin_ == dirty_end_;
        if (!window_loaded_ && !clean && offset != dirty_end_ && !load_window()) return false;
        std::memcpy(window_.get() + (offset - window_start_), bytes, chunk);
        if (dirty_begin_ == dirty_end_) {
            dirty_begin_ = offset;
            dirty_end_ = offset + chunk;
        } else {
            dirty_begin_ = std::min(dirty_begin_, offset);
            dirty_end_ = std::max(dirty_end_, offset + chunk);
        }
        bytes += chunk;
        offset += chunk;
        count -= chunk;
    }
    return true;
}
