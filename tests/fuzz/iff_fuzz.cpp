// Reads arbitrary bytes as an IFF/LBM file (see codec_fuzz.h for what may not happen).
#include "modules/iff/iff_codec.h"
#include "tests/fuzz/codec_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_codec(iff_codec, "FUZZ.LBM", data, size);
    return 0;
}
