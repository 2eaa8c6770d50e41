#include "imageops/gradient.h"

#include <algorithm>

#include "imageops/gradient_dither.h"
#include "imagemem/bitmap.h"
#include "platform/dos_memory.h"

GradientSettings gradient_settings = {0, 0, 256};

void gradient_reset() { gradient_settings = {0, 0, 256}; }

namespace {

bool runs_along_rows(const GradientSettings& settings) {
    return settings.angle == 90 || settings.angle == 270;
}

bool runs_backwards(const GradientSettings& settings) {
    return settings.angle == 180 || settings.angle == 270;
}

} // namespace

std::vector<uint8_t> gradient_ramp(const GradientSettings& settings, uint16_t length) {
    std::vector<uint8_t> ramp(length);
    if (length == 0) return ramp;
    const double step = (static_cast<double>(settings.maximum) - settings.minimum) / length;
    const bool down = runs_backwards(settings);
    double level = down ? settings.maximum : settings.minimum;
    for (uint8_t& entry : ramp) {
        entry = static_cast<uint8_t>(std::clamp(static_cast<int>(level), 0, 255));
        level = down ? level - step : level + step;
    }
    return ramp;
}

Bitmap* make_gradient(uint16_t width, uint16_t height, const GradientSettings& settings, uint16_t left_colour,
                      uint16_t right_colour) {
    if (width == 0 || height == 0) return nullptr;
    Bitmap* image = bitmap_create(width, height, 8, 0);
    auto* row = static_cast<uint8_t*>(dos_alloc(width));
    if (image == nullptr || row == nullptr) {
        dos_free(row);
        bitmap_release(image);
        return nullptr;
    }
    const bool by_row = runs_along_rows(settings);
    const std::vector<uint8_t> ramp = gradient_ramp(settings, by_row ? height : width);
    const auto left = static_cast<uint8_t>(left_colour), right = static_cast<uint8_t>(right_colour);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t level = ramp[by_row ? y : x];
            row[x] = dither_threshold(x, y) < level / 4 ? left : right;
        }
        bitmap_put_row(row, y, image);
    }
    dos_free(row);
    return image;
}

void correct_gradient_range(uint32_t& minimum, uint32_t& maximum) {
    if (maximum == 0) maximum = 1;
    if (minimum >= maximum) minimum = maximum - 1;
    if (maximum <= minimum) maximum = minimum + 1;
    if (maximum > 256) maximum = 256;
    if (minimum >= maximum) minimum = maximum - 1;
}
