// fontgen FACE NAME FAMILY SIZE OUTPUT: writes one "FONT" resource (the
// data of a resource entry) rendered from a scalable font file.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tools/fontgen/font_render.h"

namespace {

bool parse_byte(const char* text, uint8_t* value) {
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (*text == '\0' || *end != '\0' || number < 1 || number > 255) return false;
    *value = static_cast<uint8_t>(number);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    FontRequest request;
    if (argc != 6 || !parse_byte(argv[3], &request.family) || !parse_byte(argv[4], &request.pixel_size)) {
        std::fprintf(stderr, "usage: fontgen FACE NAME FAMILY SIZE OUTPUT\n");
        return 2;
    }
    request.face_path = argv[1];
    request.name = argv[2];
    std::vector<uint8_t> font;
    std::string error;
    if (!render_font(request, &font, &error)) {
        std::fprintf(stderr, "fontgen: %s %u: %s\n", argv[2], unsigned{request.pixel_size}, error.c_str());
        return 1;
    }
    std::ofstream out(argv[5], std::ios::binary);
    out.write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
    if (!out.flush()) {
        std::fprintf(stderr, "fontgen: cannot write %s\n", argv[5]);
        return 1;
    }
    return 0;
}
