// Reads arbitrary bytes as a MacPaint file (see codec_fuzz.h for what may not happen).
#include "modules/macpaint/macpaint_codec.h"
#include "tests/fuzz/codec_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_codec(macpaint_codec, "FUZZ.MAC", data, size);
    return 0;
}
