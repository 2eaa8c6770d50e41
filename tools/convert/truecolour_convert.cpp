#include "tools/convert/truecolour_convert.h"

#include <libimagequant.h>

#include <algorithm>
#include <cstdio>

#include "abi/picture_info.h"
#include "files/picture_save.h"
#include "tools/convert/truecolour_image.h"

namespace {

struct IndexedRows {
    const std::vector<uint8_t>* pixels;
    uint32_t width, height;
};

const uint8_t* indexed_row(void* context, uint16_t y) {
    const auto& rows = *static_cast<const IndexedRows*>(context);
    return y < rows.height ? rows.pixels->data() + size_t{y} * rows.width : nullptr;
}

uint16_t depth_for(unsigned colours) {
    uint16_t depth = 1;
    while ((1u << depth) < colours) ++depth;
    return depth;
}

// The quantised picture in pixels and the palette; false when libimagequant fails.
bool quantise(TruecolourImage& image, const TruecolourRequest& request, std::vector<uint8_t>* pixels,
              liq_palette* palette) {
    liq_attr* attr = liq_attr_create();
    if (attr == nullptr) return false;
    liq_set_max_colors(attr, static_cast<int>(request.colours));
    liq_image* input = liq_image_create_rgba(attr, image.rgba.data(), static_cast<int>(image.width),
                                             static_cast<int>(image.height), 0);
    liq_result* result = nullptr;
    bool done = input != nullptr && liq_image_quantize(input, attr, &result) == LIQ_OK;
    if (done) {
        liq_set_dithering_level(result, request.dither ? 1.0f : 0.0f);
        pixels->resize(size_t{image.width} * image.height);
        done = liq_write_remapped_image(result, input, pixels->data(), pixels->size()) == LIQ_OK;
        *palette = *liq_get_palette(result);
        liq_result_destroy(result);
    }
    if (input != nullptr) liq_image_destroy(input);
    liq_attr_destroy(attr);
    return done;
}

} // namespace

bool take_truecolour_options(std::vector<std::string>* args, TruecolourRequest* request) {
    bool no_dither = false;
    for (size_t i = 0; i < args->size();) {
        const std::string& arg = (*args)[i];
        if (arg == "--no-dither") {
            no_dither = true;
            args->erase(args->begin() + static_cast<long>(i));
        } else if (arg == "--colours" && i + 1 < args->size()) {
            unsigned colours = 0;
            char rest = 0;
            if (std::sscanf((*args)[i + 1].c_str(), "%u%c", &colours, &rest) != 1 || colours < 2 ||
                colours > 256)
                return false;
            request->colours = colours;
            args->erase(args->begin() + static_cast<long>(i), args->begin() + static_cast<long>(i) + 2);
        } else {
            ++i;
        }
    }
    request->dither = !no_dither;
    return !no_dither || request->colours != 0;
}

uint16_t convert_truecolour(const std::string& in_host, const std::string& out,
                            const TruecolourRequest& request, std::string* summary) {
    TruecolourImage image;
    if (!read_truecolour(in_host, &image)) return PICTURE_ERROR_TOO_MANY_COLOURS;
    if (image.width > PICTURE_MAX_SIDE || image.height > PICTURE_MAX_SIDE) return PICTURE_ERROR_TOO_LARGE;
    std::vector<uint8_t> pixels;
    liq_palette palette{};
    if (!quantise(image, request, &pixels, &palette)) return PICTURE_ERROR_MEMORY;
    const uint16_t depth = depth_for(std::max(palette.count, 2u));
    PictureInfo info{};
    info.width = static_cast<uint16_t>(image.width);
    info.height = static_cast<uint16_t>(image.height);
    info.bits_per_pixel = depth;
    info.bytes_per_row = depth == 1 ? static_cast<uint16_t>((info.width + 7) / 8) : info.width;
    info.size = image.width * image.height;
    for (unsigned i = 0; i < palette.count; ++i) {
        info.palette[i * 3] = palette.entries[i].r;
        info.palette[i * 3 + 1] = palette.entries[i].g;
        info.palette[i * 3 + 2] = palette.entries[i].b;
    }
    set_creator_text(info.creator);
    char text[64];
    std::snprintf(text, sizeof text, "%u x %u, truecolour to %u colours", info.width, info.height,
                  1u << depth);
    *summary = text;
    if (out.empty()) return PICTURE_OK;
    IndexedRows rows{&pixels, image.width, image.height};
    return save_picture(out.c_str(), &info, indexed_row, &rows, nullptr);
}
