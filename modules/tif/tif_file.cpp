/*
 * Lets libtiff read and write through the host's file services. The TifFile itself is the client
 * handle, so the callbacks share its host handle and record failed transfers in io_failed_, from
 * which failure and finish choose their codes. Reading starts with open, which attaches libtiff
 * and then checks the first directory; writing goes from create to finish. The destructor closes
 * whatever is still open.
 */
#include "modules/tif/tif_file.h"

#include "abi/picture_info.h"

namespace {

// No single block libtiff asks for while reading a damaged file may pass this.
constexpr tmsize_t largest_allocation = tmsize_t{256} << 20;
// Host transfers take a 16-bit count, so larger ones are split: 100000 bytes go as 65520 and
// 34480.
constexpr uint32_t largest_host_transfer = 0xFFF0;

TifFile& file_of(thandle_t handle) { return *static_cast<TifFile*>(handle); }

tmsize_t read_proc(thandle_t handle, void* buffer, tmsize_t size) {
    TifFile& file = file_of(handle);
    auto* cursor = static_cast<uint8_t*>(buffer);
    tmsize_t total = 0;
    while (total < size) {
        const auto ask = static_cast<uint16_t>(size - total < largest_host_transfer ? size - total
                                                                                    : largest_host_transfer);
        uint16_t done = 0;
        if (!file.host_.file_read(file.handle_, cursor + total, ask, &done)) {
            file.io_failed_ = true;
            return -1;
        }
        total += done;
        // A short read means the end of the file. It is no host error, so failure reports a cut
        // file as bad data.
        if (done < ask) break;
    }
    return total;
}

tmsize_t write_proc(thandle_t handle, void* buffer, tmsize_t size) {
    TifFile& file = file_of(handle);
    const auto* cursor = static_cast<const uint8_t*>(buffer);
    tmsize_t total = 0;
    while (total < size) {
        const auto ask = static_cast<uint16_t>(size - total < largest_host_transfer ? size - total
                                                                                    : largest_host_transfer);
        uint16_t done = 0;
        if (!file.host_.file_write(file.handle_, cursor + total, ask, &done) || done != ask) {
            file.io_failed_ = true;
            return -1;
        }
        total += done;
    }
    return total;
}

toff_t seek_proc(thandle_t handle, toff_t offset, int whence) {
    TifFile& file = file_of(handle);
    uint32_t reached = 0;
    // DOS files end before 4 GB.
    if (whence == SEEK_SET && offset > 0x7FFFFFFFu) return static_cast<toff_t>(-1);
    // A failed seek leaves io_failed_ alone, so a wild offset in a damaged file counts as bad
    // data.
    if (!file.host_.file_seek(file.handle_, static_cast<int32_t>(offset), static_cast<uint8_t>(whence),
                              &reached))
        return static_cast<toff_t>(-1);
    return reached;
}

toff_t size_proc(thandle_t handle) {
    TifFile& file = file_of(handle);
    uint32_t here = 0, end = 0, back = 0;
    // The position is put back so that asking for the size does not disturb later reads.
    if (!file.host_.file_seek(file.handle_, 0, 1, &here) || !file.host_.file_seek(file.handle_, 0, 2, &end) ||
        !file.host_.file_seek(file.handle_, static_cast<int32_t>(here), 0, &back))
        return 0;
    return end;
}

// Closing the host file is left to finish and the destructor, because TIFFClose could not report
// its result.
int close_proc(thandle_t) { return 0; }

int no_map(thandle_t, void**, toff_t*) { return 0; }
void no_unmap(thandle_t, void*, toff_t) {}

// Returning 1 marks the message as handled, so libtiff does not go on to its global handlers.
int quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// Bytes per value of a TIFF field type, such as 2 for type 3. Unknown types give 0, so their
// entries pass the check of outside values.
uint32_t value_size(uint16_t type) {
    static constexpr uint8_t sizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4, 0, 0, 8, 8, 8};
    return type < sizeof sizes ? sizes[type] : 0;
}

// Whether the first directory of a classic TIFF file, and every value it
// keeps outside itself, lies inside the file. libtiff passes over a tag it
// cannot read, so a cut file would otherwise load with tags missing.
bool first_directory_complete(TifFile& file) {
    uint8_t header[8];
    if (seek_proc(&file, 0, SEEK_SET) != 0 || read_proc(&file, header, 8) != 8) return false;
    const bool big = header[0] == 'M';
    auto number = [big](const uint8_t* p, int size) {
        uint32_t value = 0;
        // The highest byte is taken first in either order: 00 2A with big set and 2A 00 without it
        // both give 42.
        for (int i = 0; i < size; ++i) value |= uint32_t{p[big ? i : size - 1 - i]} << (8 * (size - 1 - i));
        return value;
    };
    if (number(header + 2, 2) != 42) return true; // BigTIFF: left to libtiff
    const uint64_t size = size_proc(&file), directory = number(header + 4, 4);
    uint8_t count_bytes[2];
    if (seek_proc(&file, directory, SEEK_SET) != directory || read_proc(&file, count_bytes, 2) != 2)
        return false;
    const uint32_t count = number(count_bytes, 2);
    // A directory is a 2-byte count, 12 bytes per entry and a 4-byte link: 10 entries at offset 8
    // need a file of at least 134 bytes.
    if (directory + 2 + 12 * uint64_t{count} + 4 > size) return false;
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t entry[12];
        if (read_proc(&file, entry, 12) != 12) return false;
        const uint64_t bytes =
            uint64_t{number(entry + 4, 4)} * value_size(static_cast<uint16_t>(number(entry + 2, 2)));
        // Up to 4 bytes sit in the entry itself; beyond that its last field is an offset. 768
        // values of 2 bytes at offset 1000 need a file of at least 2536 bytes.
        if (bytes > 4 && number(entry + 8, 4) + bytes > size) return false;
    }
    return true;
}

} // namespace

TifFile::~TifFile() {
    // libtiff goes first, as closing may still write through the host handle.
    if (tiff_ != nullptr) TIFFClose(tiff_);
    if (handle_ != 0) host_.file_close(handle_);
}

uint16_t TifFile::attach(const char* mode) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (options == nullptr) return PICTURE_ERROR_MEMORY;
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, largest_allocation);
    TIFFOpenOptionsSetErrorHandlerExtR(options, quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, quiet, nullptr);
    tiff_ = TIFFClientOpenExt("picture", mode, this, read_proc, write_proc, seek_proc, close_proc, size_proc,
                              no_map, no_unmap, options);
    TIFFOpenOptionsFree(options);
    return tiff_ != nullptr ? PICTURE_OK : failure();
}

uint16_t TifFile::open(const char* path) {
    handle_ = host_.file_open(path, 0);
    if (handle_ == 0) return PICTURE_ERROR_OPEN;
    const uint16_t attached = attach("rm");
    if (attached != PICTURE_OK) return attached;
    return first_directory_complete(*this) ? PICTURE_OK : failure();
}

uint16_t TifFile::create(const char* path) {
    handle_ = host_.file_create(path);
    if (handle_ == 0) return PICTURE_ERROR_CREATE;
    return attach("wm") == PICTURE_OK ? PICTURE_OK : PICTURE_ERROR_MEMORY;
}

uint16_t TifFile::finish() {
    // TIFFClose returns nothing, so flushing first gives a result; failed writes during the close
    // still show in io_failed_.
    const bool flushed = TIFFFlush(tiff_) == 1;
    TIFFClose(tiff_);
    // Cleared, like handle_ below, so that the destructor closes nothing twice.
    tiff_ = nullptr;
    const bool closed = host_.file_close(handle_) != 0;
    handle_ = 0;
    return flushed && closed && !io_failed_ ? PICTURE_OK : PICTURE_ERROR_WRITE;
}

uint16_t TifFile::failure() const { return io_failed_ ? PICTURE_ERROR_READ : PICTURE_ERROR_BAD_DATA; }
