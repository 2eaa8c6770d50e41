// Reads arbitrary bytes as a TIF file (see codec_fuzz.h for what may not happen).
#include "modules/tif/tif_codec.h"
#include "tests/fuzz/codec_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_codec(tif_codec, "FUZZ.TIF", data, size);
    return 0;
}
