#include "ui/key_filters.h"

namespace {

bool is_digit(uint16_t key) { return key >= '0' && key <= '9'; }

} // namespace

uint16_t digits_filter(uint16_t key) { return is_digit(key) ? key : 0; }

uint16_t decimal_filter(uint16_t key) { return is_digit(key) || key == '.' ? key : 0; }

uint16_t file_name_filter(uint16_t key) {
    if (key >= 'a' && key <= 'z') return static_cast<uint16_t>(key - 'a' + 'A');
    if ((key >= 'A' && key <= 'Z') || is_digit(key) || key == '.') return key;
    return 0;
}
