#include "tests/fuzz/codec_fuzz.h"

#include <cstdlib>
#include <string>

#include "platform/part_loader.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// Large pictures are refused by the program before they are loaded.
constexpr uint32_t largest_loaded_size = 4000000;

int check_row(void* context, const uint8_t* pixels, uint16_t y) {
    const auto* info = static_cast<const PictureInfo*>(context);
    if (y >= info->height) std::abort();
    volatile uint8_t sum = 0;
    for (uint16_t x = 0; x < info->width; ++x) sum = static_cast<uint8_t>(sum + pixels[x]);
    return 1;
}

} // namespace

void fuzz_codec(const FormatCodec& codec, const char* file_name, const uint8_t* data, size_t size) {
    const std::string path = write_fuzz_input(file_name, data, size);
    if (path.empty()) return;
    PictureInfo info{};
    if (codec.read_info(*host_services(), &info, path.c_str()) != 0) return;
    if (info.size > largest_loaded_size) return;
    codec.load(*host_services(), &info, path.c_str(), check_row, &info, 0x400);
}
