#include "imageops/selection_filter_rules.h"

#include <algorithm>

namespace {

uint8_t clamp_component(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

} // namespace

uint8_t sharpen_component(uint8_t left, uint8_t centre, uint8_t right, RowPlace place) {
    const int p = centre, l = left, q = right;
    switch (place) {
    case RowPlace::first:
        return clamp_component(2 * p - q);
    case RowPlace::last:
        return clamp_component(2 * p - l);
    case RowPlace::inner:
        break;
    }
    return clamp_component(p + (p - l) / 2 + (p - q) / 2);
}

uint8_t soften_component(uint8_t left, uint8_t centre, uint8_t right, RowPlace place) {
    const int p = centre, l = left, q = right;
    switch (place) {
    case RowPlace::first:
        return static_cast<uint8_t>(2 * (p + q / 2) / 3);
    case RowPlace::last:
        return static_cast<uint8_t>(2 * (p + l / 2) / 3);
    case RowPlace::inner:
        break;
    }
    return static_cast<uint8_t>((p + l / 2 + q / 2) / 2);
}
