/*
 * Connects libspng to the module's files: the callbacks move bytes through an InputFile or
 * OutputFile, and error turns a libspng result into the program's code. The file is held by
 * address, so it must outlive the PngStream.
 */
#include "modules/png/png_stream.h"

namespace {

// Chunks other than the image data are kept to this size, so a damaged
// length cannot make libspng allocate much.
constexpr size_t largest_chunk = 1u << 20;
constexpr size_t largest_chunk_cache = 4u << 20;

int read_stream(spng_ctx*, void* user, void* bytes, size_t length) {
    auto& file = *static_cast<InputFile*>(user);
    if (file.read(bytes, static_cast<uint32_t>(length))) return 0;
    return file.failed() ? SPNG_IO_ERROR : SPNG_IO_EOF;
}

int write_stream(spng_ctx*, void* user, void* bytes, size_t length) {
    // The outcome of write is not passed to libspng; png_save takes its final result from finish.
    static_cast<OutputFile*>(user)->write(bytes, static_cast<uint32_t>(length));
    return 0;
}

} // namespace

PngStream::PngStream(InputFile& file) : ctx_(spng_ctx_new(0)), input_(&file) {
    if (ctx_ == nullptr) return;
    spng_set_chunk_limits(ctx_, largest_chunk, largest_chunk_cache);
    // Callers cast both sizes to uint16_t, so larger images must be refused here.
    spng_set_image_limits(ctx_, 0xFFFF, 0xFFFF);
    spng_set_png_stream(ctx_, read_stream, &file);
}

PngStream::PngStream(OutputFile& file) : ctx_(spng_ctx_new(SPNG_CTX_ENCODER)) {
    if (ctx_ != nullptr) spng_set_png_stream(ctx_, write_stream, &file);
}

uint16_t PngStream::error(int result) const {
    if (result == SPNG_EMEM) return PICTURE_ERROR_MEMORY;
    // A failed host read takes precedence over what libspng made of it; for an encoder input_ is
    // null.
    if (input_ != nullptr && input_->failed()) return PICTURE_ERROR_READ;
    if (result == SPNG_EWIDTH || result == SPNG_EHEIGHT || result == SPNG_EUSER_WIDTH ||
        result == SPNG_EUSER_HEIGHT)
        return PICTURE_ERROR_TOO_LARGE;
    return PICTURE_ERROR_BAD_DATA;
}
