#include <gtest/gtest.h>

#include <ctime>

#include "platform/dos_timestamp.h"

namespace {

time_t local_time(int year, int month, int day, int hour, int minute, int second) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    return mktime(&parts);
}

struct TimestampCase {
    int year, month, day, hour, minute, second;
    uint16_t date, time;
};

TEST(DosTimestamp, PacksLocalTimeAndClampsToTheDosRange) {
    const TimestampCase cases[] = {
        {1993, 3, 7, 14, 5, 7, (13 << 9) | (3 << 5) | 7, (14 << 11) | (5 << 5) | 3},
        {1980, 1, 1, 0, 0, 0, (1 << 5) | 1, 0},
        {2107, 12, 31, 23, 59, 59, (127 << 9) | (12 << 5) | 31, (23 << 11) | (59 << 5) | 29},
        {1975, 6, 1, 12, 0, 0, (1 << 5) | 1, 0},
        {2150, 6, 1, 12, 0, 0, (127 << 9) | (12 << 5) | 31, (23 << 11) | (59 << 5) | 29},
    };
    for (const TimestampCase& c : cases) {
        uint16_t date = 0;
        uint16_t time = 0;
        dos_pack_time(local_time(c.year, c.month, c.day, c.hour, c.minute, c.second), &date, &time);
        EXPECT_EQ(date, c.date) << c.year;
        EXPECT_EQ(time, c.time) << c.year;
    }
}

} // namespace
