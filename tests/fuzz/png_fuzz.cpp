// Reads arbitrary bytes as a PNG file (see codec_fuzz.h for what may not happen).
#include "modules/png/png_codec.h"
#include "tests/fuzz/codec_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_codec(png_codec, "FUZZ.PNG", data, size);
    return 0;
}
