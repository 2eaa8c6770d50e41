// Reads arbitrary bytes as a GIF file (see codec_fuzz.h for what may not happen).
#include "modules/gif/gif_codec.h"
#include "tests/fuzz/codec_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_codec(gif_codec, "FUZZ.GIF", data, size);
    return 0;
}
