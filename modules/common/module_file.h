// Buffered picture-file access through the host's DOS file calls and
// memory. Neither class throws; failures are reported by results.
#pragma once
#include <cstdint>

#include "abi/host_services.h"
#include "abi/picture_info.h"

class InputFile {
public:
    explicit InputFile(const KstvHostServices& host) : host_(host) {}
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // 0, PICTURE_ERROR_OPEN or PICTURE_ERROR_MEMORY.
    uint16_t open(const char* path);
    uint32_t size() const { return size_; }
    uint32_t position() const { return buffer_start_ + cursor_; }
    bool seek(uint32_t position);
    // The next byte, or -1 at the end of the file or after a failed read.
    int get() {
        if (cursor_ < filled_) return buffer_[cursor_++];
        return refill() ? buffer_[cursor_++] : -1;
    }
    // Exactly count bytes, or false.
    bool read(void* out, uint32_t count);
    bool skip(uint32_t count) { return count <= size_ - position() && seek(position() + count); }
    // True once a read of the host failed (as opposed to the end of the file).
    bool failed() const { return failed_; }
    // The error of a read that came up short: PICTURE_ERROR_READ after a
    // failed host read, else PICTURE_ERROR_BAD_DATA (the data end too soon).
    uint16_t short_read_error() const { return failed_ ? PICTURE_ERROR_READ : PICTURE_ERROR_BAD_DATA; }

private:
    bool refill();

    const KstvHostServices& host_;
    uint16_t handle_ = 0;
    uint8_t* buffer_ = nullptr;
    uint32_t size_ = 0;
    uint32_t buffer_start_ = 0; // file position of buffer_[0]
    uint32_t cursor_ = 0;
    uint32_t filled_ = 0;
    bool failed_ = false;
};

class OutputFile {
public:
    explicit OutputFile(const KstvHostServices& host) : host_(host) {}
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // 0, PICTURE_ERROR_CREATE or PICTURE_ERROR_MEMORY.
    uint16_t create(const char* path);
    void put(uint8_t byte) {
        if (filled_ == capacity) flush();
        buffer_[filled_++] = byte;
    }
    void write(const void* bytes, uint32_t count);
    void put_u16(uint16_t value) {
        put(static_cast<uint8_t>(value));
        put(static_cast<uint8_t>(value >> 8));
    }
    void put_u32(uint32_t value) {
        put_u16(static_cast<uint16_t>(value));
        put_u16(static_cast<uint16_t>(value >> 16));
    }
    void put_be16(uint16_t value) {
        put(static_cast<uint8_t>(value >> 8));
        put(static_cast<uint8_t>(value));
    }
    void put_be32(uint32_t value) {
        put_be16(static_cast<uint16_t>(value >> 16));
        put_be16(static_cast<uint16_t>(value));
    }
    // Bytes written so far.
    uint32_t position() const { return flushed_ + filled_; }
    // Overwrites count bytes written before at position (a length field
    // known only once what it measures is written); writing goes on at the end.
    void write_at(uint32_t position, const void* bytes, uint16_t count);
    // Writes what is buffered and closes: 0 or PICTURE_ERROR_WRITE.
    uint16_t finish();

private:
    static constexpr uint32_t capacity = 32768;
    void flush();

    const KstvHostServices& host_;
    uint16_t handle_ = 0;
    uint8_t* buffer_ = nullptr;
    uint32_t filled_ = 0;
    uint32_t flushed_ = 0; // bytes handed to the file
    bool failed_ = false;
};

inline uint16_t read_u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t read_u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16) | static_cast<uint32_t>(p[3]) << 24;
}
// Big-endian numbers, as IFF and Macintosh files store them.
inline uint16_t read_be16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
inline uint32_t read_be32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1] << 16 | p[2] << 8 | p[3]);
}
inline void store_be16(uint8_t* p, uint16_t value) {
    p[0] = static_cast<uint8_t>(value >> 8);
    p[1] = static_cast<uint8_t>(value);
}
inline void store_be32(uint8_t* p, uint32_t value) {
    store_be16(p, static_cast<uint16_t>(value >> 16));
    store_be16(p + 2, static_cast<uint16_t>(value));
}
