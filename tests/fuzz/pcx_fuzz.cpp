// Reads arbitrary bytes as a PCX file (see codec_fuzz.h for what may not happen).
#include "modules/pcx/pcx_codec.h"
#include "tests/fuzz/codec_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_codec(pcx_codec, "FUZZ.PCX", data, size);
    return 0;
}
