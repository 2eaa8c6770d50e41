// Reads arbitrary bytes as a PCX file: every header field and run is
// checked, so no input may read or write outside a buffer, loop forever,
// crash or deliver a row outside the picture.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "modules/pcx/pcx_codec.h"
#include "platform/part_loader.h"
#include "tests/support/temp_drive.h"

namespace {

int check_row(void* context, const uint8_t* pixels, uint16_t y) {
    const auto* info = static_cast<const PictureInfo*>(context);
    if (y >= info->height) std::abort();
    volatile uint8_t sum = 0;
    for (uint16_t x = 0; x < info->width; ++x) sum = static_cast<uint8_t>(sum + pixels[x]);
    return 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TempDrive drive;
    static const std::string host = drive.host("FUZZ.PCX");
    static const std::string path = drive.dos("FUZZ.PCX");
    FILE* file = std::fopen(host.c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    PictureInfo info{};
    if (pcx_codec.read_info(*host_services(), &info, path.c_str()) != 0) return 0;
    // Large pictures are refused by the program before they are loaded.
    if (info.size > 4000000) return 0;
    pcx_codec.load(*host_services(), &info, path.c_str(), check_row, &info, 0x400);
    return 0;
}
