// A libspng context reading from or writing to a module file, and the
// program's error code for a libspng result.
#pragma once
#include <spng.h>

#include <cstdint>

#include "modules/common/module_file.h"

class PngStream {
public:
    PngStream(InputFile& file);  // a decoder
    PngStream(OutputFile& file); // an encoder
    ~PngStream() { spng_ctx_free(ctx_); }
    PngStream(const PngStream&) = delete;
    PngStream& operator=(const PngStream&) = delete;

    // Null when libspng could not make its context.
    spng_ctx* ctx() const { return ctx_; }
    // The error code of a nonzero libspng result: a failed host read or
    // write, memory, or damaged data (which includes data that end early).
    uint16_t error(int result) const;

private:
    spng_ctx* ctx_;
    const InputFile* input_ = nullptr;
};
