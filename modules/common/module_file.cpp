#include "modules/common/module_file.h"

#include <cstring>

#include "abi/picture_info.h"

namespace {

constexpr uint32_t input_capacity = 32768;

} // namespace

InputFile::~InputFile() {
    if (handle_ != 0) host_.file_close(handle_);
    host_.memory_free(buffer_);
}

uint16_t InputFile::open(const char* path) {
    handle_ = host_.file_open(path, 0);
    if (handle_ == 0) return PICTURE_ERROR_OPEN;
    uint32_t end = 0, start = 0;
    if (!host_.file_seek(handle_, 0, 2, &end) || !host_.file_seek(handle_, 0, 0, &start))
        return PICTURE_ERROR_READ;
    size_ = end;
    buffer_ = static_cast<uint8_t*>(host_.memory_alloc(input_capacity));
    return buffer_ == nullptr ? PICTURE_ERROR_MEMORY : PICTURE_OK;
}

bool InputFile::seek(uint32_t position) {
    if (position > size_) return false;
    if (position >= buffer_start_ && position <= buffer_start_ + filled_) {
        cursor_ = position - buffer_start_;
        return true;
    }
    uint32_t reached = 0;
    if (!host_.file_seek(handle_, static_cast<int32_t>(position), 0, &reached) || reached != position) {
        failed_ = true;
        return false;
    }
    buffer_start_ = position;
    cursor_ = filled_ = 0;
    return true;
}

bool InputFile::refill() {
    if (failed_ || buffer_ == nullptr) return false;
    buffer_start_ += filled_;
    cursor_ = filled_ = 0;
    uint16_t done = 0;
    if (!host_.file_read(handle_, buffer_, static_cast<uint16_t>(input_capacity), &done)) {
        failed_ = true;
        return false;
    }
    filled_ = done;
    return done > 0;
}

bool InputFile::read(void* out, uint32_t count) {
    auto* cursor = static_cast<uint8_t*>(out);
    while (count > 0) {
        if (cursor_ == filled_ && !refill()) return false;
        const uint32_t take = filled_ - cursor_ < count ? filled_ - cursor_ : count;
        std::memcpy(cursor, buffer_ + cursor_, take);
        cursor_ += take;
        cursor += take;
        count -= take;
    }
    return true;
}

OutputFile::~OutputFile() {
    if (handle_ != 0) host_.file_close(handle_);
    host_.memory_free(buffer_);
}

uint16_t OutputFile::create(const char* path) {
    buffer_ = static_cast<uint8_t*>(host_.memory_alloc(capacity));
    if (buffer_ == nullptr) return PICTURE_ERROR_MEMORY;
    handle_ = host_.file_create(path);
    return handle_ == 0 ? PICTURE_ERROR_CREATE : PICTURE_OK;
}

void OutputFile::flush() {
    uint16_t done = 0;
    if (filled_ > 0 && !failed_ &&
        (!host_.file_write(handle_, buffer_, static_cast<uint16_t>(filled_), &done) || done != filled_))
        failed_ = true;
    flushed_ += filled_;
    filled_ = 0;
}

void OutputFile::write_at(uint32_t position, const void* bytes, uint16_t count) {
    flush();
    uint32_t reached = 0;
    uint16_t done = 0;
    if (failed_ || position > flushed_ || count > flushed_ - position) {
        failed_ = true;
        return;
    }
    if (!host_.file_seek(handle_, static_cast<int32_t>(position), 0, &reached) || reached != position ||
        !host_.file_write(handle_, bytes, count, &done) || done != count ||
        !host_.file_seek(handle_, 0, 2, &reached) || reached != flushed_)
        failed_ = true;
}

void OutputFile::write(const void* bytes, uint32_t count) {
    const auto* cursor = static_cast<const uint8_t*>(bytes);
    while (count > 0) {
        if (filled_ == capacity) flush();
        const uint32_t take = capacity - filled_ < count ? capacity - filled_ : count;
        std::memcpy(buffer_ + filled_, cursor, take);
        filled_ += take;
        cursor += take;
        count -= take;
    }
}

uint16_t OutputFile::finish() {
    flush();
    const bool closed = host_.file_close(handle_) != 0;
    handle_ = 0;
    return failed_ || !closed ? PICTURE_ERROR_WRITE : PICTURE_OK;
}
