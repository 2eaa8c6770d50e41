#include "files/file_time_text.h"

#include <cstdio>

namespace {

constexpr const char* month_names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* unknown_month = "???";
constexpr unsigned hours_shown = 12;

} // namespace

std::string format_time(uint16_t time) {
    const unsigned hour = time >> 11;
    const unsigned minute = (time >> 5) & 0x3Fu;
    const unsigned counted = hour == 0 ? hours_shown : hour;
    const unsigned shown = hour % hours_shown == 0 ? hours_shown : hour % hours_shown;
    char text[16];
    std::snprintf(text, sizeof text, "%u:%02u%s", shown, minute, counted >= hours_shown ? "pm" : "am");
    return text;
}

std::string format_date(uint16_t date) {
    const unsigned day = date & 0x1Fu;
    const unsigned month = (date >> 5) & 0x0Fu;
    const unsigned year = 1980u + (date >> 9);
    const char* name = month >= 1 && month <= 12 ? month_names[month - 1] : unknown_month;
    char text[24];
    std::snprintf(text, sizeof text, "%s %u,%4.4u", name, day, year);
    return text;
}
