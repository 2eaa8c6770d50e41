// Reads arbitrary bytes as a BMP file (see codec_fuzz.h for what may not happen).
#include "modules/bmp/bmp_codec.h"
#include "tests/fuzz/codec_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_codec(bmp_codec, "FUZZ.BMP", data, size);
    return 0;
}
