// The texts of Get info: file dates and times, and messages with several
// values put in.
#include <gtest/gtest.h>

#include <string>

#include "files/file_time_text.h"
#include "files/message_fill.h"

namespace {

// Dates and times are packed here the way DOS stores them in a file's directory entry, and the
// texts made from them are compared with fixed strings. The packing helpers exist so that the case
// tables can show plain hours, years and months. The message tests go through filled, which lends
// fill_message a local buffer and returns the result as a string, so a test states just pattern,
// values and, where it matters, the room.
constexpr uint16_t packed_time(unsigned hour, unsigned minute) {
    return static_cast<uint16_t>(hour << 11 | minute << 5);
}
constexpr uint16_t packed_date(unsigned year, unsigned month, unsigned day) {
    // The year has the top seven bits, counted from 1980, so 2107 (127) is the last one that fits.
    return static_cast<uint16_t>((year - 1980) << 9 | month << 5 | day);
}

TEST(FileTimeText, TwelveHourClockWithMidnightCountedAsTwelve) {
    struct Case {
        uint16_t time;
        const char* text;
    };
    const Case cases[] = {
        {packed_time(14, 5), "2:05pm"},
        {packed_time(0, 30), "12:30pm"},
        {packed_time(12, 0), "12:00pm"},
        {packed_time(11, 59), "11:59am"},
        {packed_time(1, 0), "1:00am"},
        {static_cast<uint16_t>(packed_time(23, 7) | 29), "11:07pm"}, // seconds ignored
    };
    for (const Case& c : cases) EXPECT_EQ(format_time(c.time), c.text) << c.time;
}

TEST(FileTimeText, DatesWithTheMonthsNameAndUnknownMonths) {
    struct Case {
        uint16_t date;
        const char* text;
    };
    const Case cases[] = {
        {packed_date(1993, 3, 7), "Mar 7,1993"},    {packed_date(1980, 1, 1), "Jan 1,1980"},
        {packed_date(2107, 12, 31), "Dec 31,2107"}, {packed_date(2000, 0, 15), "??? 15,2000"},
        {packed_date(2000, 13, 2), "??? 2,2000"},
    };
    for (const Case& c : cases) EXPECT_EQ(format_date(c.date), c.text) << c.date;
}

// The size is what fill_message is told, not the buffer's own length, so it must stay at or below
// 64.
std::string filled(const char* pattern, std::initializer_list<const char*> values, int size = 64) {
    char out[64];
    fill_message(out, size, pattern, values.begin(), static_cast<int>(values.size()));
    return out;
}

TEST(MessageFill, PutsTheValuesInTheirOrderInPlaceOfEachConversion) {
    EXPECT_EQ(filled("Dimensions........%u by %u", {"640", "480"}), "Dimensions........640 by 480");
    EXPECT_EQ(filled("Packed size.......%lu bytes", {"1234"}), "Packed size.......1234 bytes");
    // Flags, width and precision are skipped: "7" is not padded to "07", nor "ab" to five places.
    // "%%" uses up no value.
    EXPECT_EQ(filled("%02.2u:%-5s|100%%", {"7", "ab"}), "7:ab|100%");
}

TEST(MessageFill, AskingForMoreValuesThanGivenOrMoreRoomThanThereIsIsHarmless) {
    EXPECT_EQ(filled("%s and %s and %n", {"one"}), "one and  and ");
    // A size of 8 leaves seven characters and the closing zero.
    EXPECT_EQ(filled("File %s", {"PICTURE.PCX"}, 8), "File PI");
    EXPECT_EQ(filled("ends in %", {}), "ends in ");
}

} // namespace
