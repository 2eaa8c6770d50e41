#include "platform/dos_timestamp.h"

namespace {

constexpr int first_year = 1980;
constexpr int last_year = 2107;

uint16_t packed(int high, int middle, int low, int middle_shift, int high_shift) {
    return static_cast<uint16_t>(high << high_shift | middle << middle_shift | low);
}

} // namespace

void dos_pack_time(time_t t, uint16_t* date, uint16_t* time) {
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr || local.tm_year + 1900 < first_year) {
        *date = packed(0, 1, 1, 5, 9);
        *time = 0;
        return;
    }
    if (local.tm_year + 1900 > last_year) {
        *date = packed(last_year - first_year, 12, 31, 5, 9);
        *time = packed(23, 59, 29, 5, 11);
        return;
    }
    *date = packed(local.tm_year + 1900 - first_year, local.tm_mon + 1, local.tm_mday, 5, 9);
    *time = packed(local.tm_hour, local.tm_min, local.tm_sec / 2, 5, 11);
}
