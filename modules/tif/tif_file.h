// A TIFF handle of libtiff on a DOS file of the host, with libtiff's
// messages kept quiet and its allocations bounded.
#pragma once
#include <tiffio.h>

#include <cstdint>

#include "abi/host_services.h"

class TifFile {
public:
    explicit TifFile(const KstvHostServices& host) : host_(host) {}
    ~TifFile();
    TifFile(const TifFile&) = delete;
    TifFile& operator=(const TifFile&) = delete;

    // 0, PICTURE_ERROR_OPEN or PICTURE_ERROR_BAD_DATA (not a TIFF file).
    uint16_t open(const char* path);
    // 0, PICTURE_ERROR_CREATE or PICTURE_ERROR_MEMORY.
    uint16_t create(const char* path);
    // Writes the directory and closes: 0 or PICTURE_ERROR_WRITE.
    uint16_t finish();
    TIFF* tiff() const { return tiff_; }
    // The error of a libtiff call that failed: a host read or write that
    // failed, else damaged data.
    uint16_t failure() const;

    // For libtiff's client procedures.
    const KstvHostServices& host_;
    uint16_t handle_ = 0;
    bool io_failed_ = false;

private:
    uint16_t attach(const char* mode);

    TIFF* tiff_ = nullptr;
};
