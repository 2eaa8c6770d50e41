// One extended-memory block of the XMS driver: a host file reached by
// positioned reads and writes, with a 64 KB window in front of it so that
// moves of single rows do not each cost a host call. Large moves go to the
// file directly. The file's space is reserved when it is created, so
// writing a window back cannot run out of room.
#pragma once
#include <cstdint>
#include <memory>

class XmsBlock {
public:
    // A block of the given size reading as zeros; valid() is false when the
    // host refuses.
    explicit XmsBlock(uint64_t bytes);
    ~XmsBlock();
    XmsBlock(const XmsBlock&) = delete;
    XmsBlock& operator=(const XmsBlock&) = delete;

    bool valid() const { return descriptor_ >= 0; }
    uint64_t bytes() const { return bytes_; }
    // Copies between the block and memory; the range lies inside the block.
    bool read(uint64_t offset, void* destination, uint64_t count);
    bool write(uint64_t offset, const void* source, uint64_t count);

private:
    bool flush();
    bool overlaps_window(uint64_t offset, uint64_t count) const;
    bool enter_window(uint64_t start);
    bool load_window();
    uint64_t window_end() const;

    int descriptor_ = -1;
    uint64_t bytes_ = 0;
    std::unique_ptr<uint8_t[]> window_;
    uint64_t window_start_ = UINT64_MAX; // UINT64_MAX: no window yet
    bool window_loaded_ = false;         // the whole window mirrors the file
    uint64_t dirty_begin_ = 0;           // bytes of the window not yet in the file
    uint64_t dirty_end_ = 0;
};
